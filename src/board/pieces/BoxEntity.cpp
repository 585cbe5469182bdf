/*
 * Binds a piece object to its data, draws it, registers it on its tile and glides it between
 * tiles. OnInit fetches the components, OnShow binds the data and everything that depends on it,
 * and OnHide gives the countdown and panels back. Both move methods go through Glide, whose
 * completion runs MoveEnd and then decides whether the world panel returns. StartCutPlant turns an
 * offered work into a running countdown, using the time and energy stored with the offer.
 */
#include "board/pieces/BoxEntity.h"

#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "engine/render/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "frame/kits/CountManager.h"
#include "frame/player/GameManager.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void BoxEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    pCollider2D = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
}

void BoxEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    boxStatus = BoxStatus::Normal;
    // The pointer is borrowed from the entity's data. Row, Col, BoxId and most operations use it
    // unchecked, so they need an OnShow that got past this test.
    boxData = dynamic_cast<BoxData*>(m_EntityData.get());
    if (!boxData) {
        Engine::Log::Error("Piece entity " + std::to_string(Id()) + " shown without piece data; it stays blank.");
        return;
    }
    SetMaterialByTime();
    if (spriteRenderer) spriteRenderer->SetSprite(boxData->Image());
    SetShow();
    // SetShow has already registered the piece at this cell, so the tile is taken while the piece
    // is still gliding in.
    if (boxData->ShowType() == BoxData::ShowGlide) MoveToRC(boxData->Row(), boxData->Col());
}

void BoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // The glide's completion captures this piece and would run MoveEnd and show panels on a hidden
    // one.
    Engine::Tweens::Kill(GetTransform());
    isMoving = false;
    // A piece that goes takes its panels and its countdown with it, so no
    // panel floats over an empty tile and no countdown calls back into it.
    if (countDown && board && board->Counts()) board->Counts()->RemoveCount(countDown);
    // Cleared before HideCountPanel, which would otherwise call into the countdown just removed.
    countDown = nullptr;
    HideCountPanel();
    HideInfoPanel();
    RemoveArrowPanel();
    if (isShowPlantCut && board) board->Wui().HideBaseCut();
}

void BoxEntity::SetMaterialByTime() {
    if (!spriteRenderer || !board) return;
    const std::int64_t time = boxData->Time();
    // Time words of 0 and above, whether idle or a finish time, get the default material.
    spriteRenderer->SetMaterial(time == BoxData::CloudTime    ? board->GetGrayTransMat()
                                : time == BoxData::AroundTime ? board->GetGrayMat()
                                                              : board->GetDefaultMat());
}

void BoxEntity::SetShow() {
    if (!board) return;
    if (pCollider2D) pCollider2D->SetPoints(board->GetPoints(boxData->BoxId()));
    board->SetBoxEntity(boxData->Row(), boxData->Col(), this);
}

void BoxEntity::NewUnlcok() {
    // The data changes first, because the material is chosen from its time word.
    boxData->NewUnlcok();
    SetMaterialByTime();
}

void BoxEntity::UnlockCloud() {
    boxData->CloudUnlock();
    SetMaterialByTime();
}

void BoxEntity::Click() {
    if (!boxData->Lock() || !board || !board->InMainProcedure()) return;
    const auto& lands = GameConstant::specialLockTile;
    const int tileType = board->TileByRC(Row(), Col())->TileType;
    // The form receives the offset from the first land: if the two lands were 40 and 41, a piece
    // on 41 would pass 1.
    if (tileType == lands[0] || tileType == lands[1]) board->UI().OpenUIForm(LandFormId, std::any(tileType - lands[0]));
}

void BoxEntity::SetRC(const MapTile& tile) { boxData->SetRC(tile.Row, tile.Col); }

void BoxEntity::MoveToRC(int r, int c) {
    if (!board) return;
    endShowWui = false;
    Glide(board->TileByRC(r, c)->Pos, false, true);
}

void BoxEntity::MoveToTile(const MapTile& tile, bool show) {
    HideWui();
    endShowWui = false;
    Glide(tile.Pos, show, false);
}

void BoxEntity::Glide(Engine::Vec3 to, bool show, bool landingRing) {
    isMoving = true;
    // At most one glide may run, or the completion of the older one would end the move halfway
    // through the new one.
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Move(GetTransform(), to, MoveSeconds)->OnComplete([this, show, landingRing] {
        // Cleared before MoveEnd and ShowWui, so they see a piece that stands still.
        isMoving = false;
        MoveEnd();
        if (landingRing) ShowAperture();
        // endShowWui is read on landing rather than captured at the start, so a piece put down in
        // mid-glide still gets its panel back.
        if (show || endShowWui) ShowWui();
    });
}

void BoxEntity::OnEndShowWui() {
    endShowWui = true;
    if (!isMoving) ShowWui();
}

void BoxEntity::PunchScale() {
    // A tap during a running punch starts again from full size instead of from the shrunken scale.
    GetTransform().SetLocalScale({1, 1, 1});
    Engine::Tweens::PunchScale(GetTransform(), {-0.1f, -0.1f, -0.1f}, 0.5f, 6, 1);
}

void BoxEntity::FreeWork() {
    if (board && board->Wallet()) board->Wallet()->FreeWork();
}

void BoxEntity::StartCutPlant() {
    GameManager* wallet = board ? board->Wallet() : nullptr;
    if (!wallet || !wallet->WorkEnough()) {
        if (board) board->UI().OpenTipForm("Magic wand is not enough!");
        if (wallet) wallet->OpenAddWorkForm();
        return;
    }
    // Like the worker check above, a refusal returns before anything is spent and before the offer
    // is closed.
    if (!wallet->EnergyEnough(needEnergy, true, true)) return;
    // The energy is written with the work it pays for.
    board->SaveWithBoard([&] {
        // UseWork takes the slot that FreeWork returns when the countdown ends. The time word
        // stores the finish, so a cutTime of 60 gives the clock's time 60 seconds from now.
        wallet->ChangeEnergy(-needEnergy, true);
        wallet->UseWork();
        if (board->Clock()) boxData->SetTime(TovFramework::TimeUtility::SecLater(*board->Clock(), cutTime));
        ShowCountPanel(cutTime);
    });
    board->Wui().HideBaseCut();
}

}  // namespace Mossvale
