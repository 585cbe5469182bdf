/*
 * Puts a piece on its tile and glides it between places. OnShow takes the data and registers the
 * piece; both move methods end in Glide, whose routine sets the position frame by frame and then
 * calls MoveEnd. One routine handle is shared, so a piece has one glide at a time.
 */
#include "board/BoxEntity.h"

#include "board/MapManager.h"
#include "board/MapTile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Mossvale {

void BoxEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    boxStatus = BoxStatus::Normal;
    // A view into data held by m_EntityData, null when that is of another kind.
    boxData = dynamic_cast<BoxData*>(m_EntityData.get());
    if (!boxData) {
        Engine::Log::Error("Piece entity " + std::to_string(Id()) + " shown without piece data; it stays blank.");
        return;
    }
    SetShow();
    if (boxData->ShowType() == BoxData::ShowGlide) MoveToRC(boxData->Row(), boxData->Col());
}

void BoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    StopRoutine(moveRoutine);
    moveRoutine = {};
    isMoving = false;
}

void BoxEntity::SetShow() {
    if (board) board->SetBoxEntity(boxData->Row(), boxData->Col(), this);
}

void BoxEntity::SetRC(const MapTile& tile) { boxData->SetRC(tile.Row, tile.Col); }

void BoxEntity::MoveToRC(int r, int c) {
    if (!board) return;
    endShowWui = false;
    Glide(board->TileByRC(r, c)->Pos);
}

void BoxEntity::MoveToTile(const MapTile& tile, bool /*show*/) {
    endShowWui = false;
    Glide(tile.Pos);
}

void BoxEntity::Glide(Engine::Vec3 to) {
    isMoving = true;
    // Two glides at once would both set the position; the new one starts from wherever the old one
    // got to.
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(Gliding(GetTransform().Position(), to));
}

Engine::Routine BoxEntity::Gliding(Engine::Vec3 from, Engine::Vec3 to) {
    for (float t = 0; t < MoveSeconds;) {
        co_await Engine::NextFrame{};
        t += GetWorld().GetTime().DeltaTime();
        // The last step lands exactly on the target: 0.48 s plus a 0.03 s frame passes 0.5, so
        // `to` is used as it is.
        GetTransform().SetPosition(t < MoveSeconds ? Engine::Vec3::Lerp(from, to, t / MoveSeconds) : to);
    }
    // Cleared before MoveEnd, so that a glide started from there keeps its own flag and handle.
    isMoving = false;
    moveRoutine = {};
    MoveEnd();
}

}  // namespace Mossvale
