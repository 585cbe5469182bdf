#include "board/BoxEntity.h"

#include "board/MapTile.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Mossvale {

void BoxEntity::OnShow(BoxData& data) {
    boxStatus = BoxStatus::Normal;
    boxData = &data;
}

void BoxEntity::SetRC(const MapTile& tile) { boxData->SetRC(tile.Row, tile.Col); }

void BoxEntity::MoveToTile(const MapTile& tile, bool /*show*/) {
    endShowWui = false;
    isMoving = true;
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(Glide(GetTransform().Position(), tile.Pos));
}

Engine::Routine BoxEntity::Glide(Engine::Vec3 from, Engine::Vec3 to) {
    for (float t = 0; t < MoveSeconds;) {
        co_await Engine::NextFrame{};
        t += GetWorld().GetTime().DeltaTime();
        GetTransform().SetPosition(t < MoveSeconds ? Engine::Vec3::Lerp(from, to, t / MoveSeconds) : to);
    }
    isMoving = false;
    moveRoutine = {};
    MoveEnd();
}

}  // namespace Mossvale
