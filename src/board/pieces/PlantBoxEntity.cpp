/*
 * Drives a plant through food, regrowth, withering and removal, with boxStatus deciding what a tap
 * does and which drops are given. The lasting state is the pair LeftCut and Time in boxData, from
 * which InitPlant rebuilds status, look and countdown when the piece is shown or unlocked. After
 * that, taps and finished countdowns move it on, and each step must keep the pair in a form
 * InitPlant can read back. The regrowth panel arrives later than it is asked for, so
 * isShowingPlant covers the gap until SetPlantPanel.
 */
#include "board/pieces/PlantBoxEntity.h"

#include <memory>
#include <string>

#include "board/grid/MapManager.h"
#include "board/panels/PlantPanel.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/platform/TimeUtility.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr std::int64_t ReadyMs = 1000;

}  // namespace

// Island index 2 gives 2601; a plant without data gives 0.
int PlantBoxEntity::DropFood() const { return boxData ? boxData->Index() * 1000 + 601 : 0; }

// Integer division drops the level digits, so an id of 1504 gives 1501, the first of its chain.
int PlantBoxEntity::DropPlant() const { return boxData ? boxData->BoxId() / 100 * 100 + 1 : 0; }

std::int64_t PlantBoxEntity::Now() const {
    return board && board->Clock() ? TovFramework::TimeUtility::currentTimeMillis(*board->Clock()) : 0;
}

void PlantBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (boxData) InitPlant();
}

void PlantBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (plantPanel || isShowingPlant) HidePlantPanel();
    isShowingPlant = false;
    RemoveMaxEffect();
    BoxEntity::OnHide(isShutdown, userData);
}

void PlantBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                                const std::any& userData) {
    BoxEntity::OnAttached(child, parentTransform, userData);
    plantEffect.Attached(child);
}

void PlantBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    BoxEntity::OnDetached(child, userData);
    plantEffect.Detached(child);
}

void PlantBoxEntity::NewUnlcok() {
    BoxEntity::NewUnlcok();
    InitPlant();
}

// A removal work that had started when the game was left counts as done,
// and is written so: the seedlings wait and no worker slot is taken again.
void PlantBoxEntity::InitPlant() {
    if (!board || boxData->Lock() || boxData->Level() != HarvestLevel) return;
    HideInfoPanel();
    // LeftCut and Time together tell the stage. At MaxPlantTime or above food waits; below zero
    // the seedlings wait; in between, Time tells whether food is still regrowing. At zero, Time 0
    // is a withered plant nobody has started on, and any other Time is a removal that was started.
    const int left = boxData->LeftCut();
    if (left >= GameConstant::MaxPlantTime) {
        showInfo();
    } else if (left < 0) {
        SetStuteNeedCut();
        showCutInfo();
    } else if (left > 0) {
        // Time is the end of regrowth in milliseconds. With 90,500 ms to go the countdown gets 90
        // seconds; at 1,000 ms or less the food counts as ready.
        const std::int64_t wait = boxData->Time() - Now();
        if (wait <= ReadyMs) {
            boxData->SetTime(0);
            showInfo();
        } else {
            SetPlantWait(static_cast<int>(wait / 1000));
        }
    } else if (boxData->Time() == 0) {
        SetPlantNeedCut();
    } else {
        boxData->SetTime(0);
        boxData->CutOne();
        SetStuteNeedCut();
        showCutInfo();
    }
}

void PlantBoxEntity::SetLook(char stage) {
    std::string image = boxData->Image();
    // back() on an empty string is undefined, so a plant without an image keeps its sprite.
    if (image.empty() || !spriteRenderer) return;
    image.back() = stage;
    spriteRenderer->SetSprite(image);
}

void PlantBoxEntity::SetNormalLook() {
    if (spriteRenderer) spriteRenderer->SetSprite(boxData->Image());
}

void PlantBoxEntity::SetStuteNeedCut() { SetLook('6'); }

void PlantBoxEntity::SetPlantNeedCut() {
    boxStatus = BoxStatus::NeedCut;
    SetStuteNeedCut();
}

void PlantBoxEntity::showInfo() {
    ShowMaxEffect();
    // The status passed here is the one Click and GetReward look for to hand out food; showCutInfo
    // passes CutDone for the seedlings in the same way.
    ShowInfoPanel(board->GetPicSprite(DropFood()), 0, BoxStatus::ShowInfo);
}

void PlantBoxEntity::showCutInfo() { ShowInfoPanel(board->GetPicSprite(DropPlant()), 0, BoxStatus::CutDone); }

// The time is in seconds: the full RegrowSeconds after a harvest, or what is left of it after a
// load. Storing the end time in boxData is up to the caller.
void PlantBoxEntity::SetPlantWait(int time) {
    CountManager* counts = board ? board->Counts() : nullptr;
    if (counts) {
        countDown = counts->CreateCount(time);
        // The callback holds a bare pointer to this plant, so the countdown must not fire once the
        // plant is gone.
        countDown->DoneAction = [this] { PlantWaitDone(); };
    }
    boxStatus = BoxStatus::PlantWait;
    SetLook('5');
}

void PlantBoxEntity::PlantWaitDone() {
    // The panel closes while countDown is still set, because HideBaseCutPanel takes its listener
    // off the countdown only then.
    HidePlantPanel();
    countDown = nullptr;
    boxData->SetTime(0);
    showInfo();
    SetNormalLook();
    board->Sound().PlaySound(SoundID::FoodCreate);
}

void PlantBoxEntity::ShowMaxEffect() {
    auto data = std::make_shared<EffectMaxPlantData>(EntityExtension::GenerateSerialId(), EntityTypeId::MaxPlant, Id());
    plantEffect.Show(Id(), std::move(data), [](auto& entities, auto glow) { EntityExtension::ShowMaxPlant(entities, std::move(glow)); });
}

void PlantBoxEntity::RemoveMaxEffect() { plantEffect.Hide(); }

void PlantBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    PunchScale();
    // The merge tip does not end the tap; the status below is still acted on.
    if (boxData->Level() <= 3) {
        board->UI().OpenUIForm(static_cast<int>(UIFormId::TipMergeForm), static_cast<std::int32_t>(BoxId()));
    }
    switch (boxStatus) {
        case BoxStatus::CountDown:
            CountDownClick();
            break;
        case BoxStatus::ShowInfo: ShowFood(); break;
        case BoxStatus::NeedCut: ShowPlantCutPanel(RemoveSeconds, RemoveEnergy); break;
        case BoxStatus::CutDone:
            // When ShowRewards returns false, the plant and its bubble stay as they are and can be
            // tapped again.
            if (board->ShowRewards(*this)) {
                HideInfoPanel();
                // The board is held in a local because this plant's own members must not be read
                // after RemoveBox.
                MapManager& map = *board;
                map.SaveWithBoard([&] { map.RemoveBox(this); });
            }
            break;
        case BoxStatus::PlantWait: ShowPlantPanel(); break;
        default: break;
    }
}

void PlantBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

void PlantBoxEntity::ShowFood() {
    // GetReward picks the drops by status, so this comes before any change of status or count.
    if (!board->ShowRewards(*this)) return;
    board->Sound().PlaySound(SoundID::FoodGet);
    boxData->CutOne();
    HideInfoPanel();
    RemoveMaxEffect();
    if (boxData->LeftCut() <= 0) {
        // Time 0 beside a spent count is what InitPlant reads as withered with no removal started;
        // a leftover time would pass for a started one.
        boxData->SetTime(0);
        SetPlantNeedCut();
        return;
    }
    // The end time is stored so that InitPlant can work out the remaining wait after a load.
    if (board->Clock()) boxData->SetTime(TovFramework::TimeUtility::SecLater(*board->Clock(), RegrowSeconds));
    SetPlantWait(RegrowSeconds);
}

void PlantBoxEntity::GetReward(std::vector<int>& rewards) {
    auto* hub = Engine::Presentation::Of(GetWorld());
    // The upper bound of Range is exclusive, hence the + 1: count(4, 6) asks for Range(4, 7) and
    // gives 4, 5 or 6. Without a presentation hub the minimum is given.
    auto count = [hub](int min, int max) { return hub ? hub->App().GetRandom().Range(min, max + 1) : min; };
    if (boxStatus == BoxStatus::CutDone) {
        rewards.insert(rewards.end(), static_cast<size_t>(count(3, 5)), DropPlant());
    } else if (boxStatus == BoxStatus::ShowInfo) {
        rewards.insert(rewards.end(), static_cast<size_t>(count(4, 6)), DropFood());
    }
}

void PlantBoxEntity::ShowPlantPanel() {
    // The flag stops a second request while the panel is on its way, and the active check does so
    // once it is open.
    if (isShowingPlant || (plantPanel && plantPanel->GetGameObject().ActiveSelf())) return;
    isShowingPlant = true;
    board->Wui().ShowPlantPanel(*this, countDown ? countDown->LeftTime() : 0);
}

void PlantBoxEntity::SetPlantPanel(PlantPanel& panel) {
    plantPanel = &panel;
    isShowingPlant = false;
    wuiPanel = &panel;
    // The listener is filed under this plant so that HideBaseCutPanel can remove it. It refers to
    // the panel directly and must be gone before the panel is.
    if (countDown) countDown->AddDownAction(this, [&panel](std::int32_t secondsLeft) { panel.SetTime(secondsLeft); });
    panel.CutAction = [this] {
        if (board) board->UI().OpenUIForm(static_cast<int>(UIFormId::SpeedForm), std::any(static_cast<BoxEntity*>(this)));
    };
}

void PlantBoxEntity::HidePlantPanel() {
    isShowingPlant = false;
    // The panel is closed only if it still belongs to this plant, so another piece's panel is left
    // open.
    if (plantPanel && board && plantPanel->Box.Get() == this) board->Wui().HideBaseCut();
}

void PlantBoxEntity::HideBaseCutPanel() {
    BoxEntity::HideBaseCutPanel();
    if (countDown && plantPanel) countDown->RemoveDownAction(this);
    plantPanel = nullptr;
}

void PlantBoxEntity::CountDoneAction() {
    BoxEntity::CountDoneAction();
    // The removal is counted before the seedlings are offered, matching what InitPlant does for a
    // removal found started.
    boxData->CutOne();
    showCutInfo();
}

void PlantBoxEntity::StopCount() {
    BoxEntity::StopCount();
    // A stopped removal leaves the plant withered, and the next tap offers the cut again.
    boxStatus = BoxStatus::NeedCut;
}

void PlantBoxEntity::DirctDone() {
    // Only a removal or a regrowth has a countdown to finish early; in other states the call does
    // nothing.
    if (boxStatus != BoxStatus::CountDown && boxStatus != BoxStatus::PlantWait) return;
    if (countDown && board && board->Counts()) board->Counts()->DoneCount(countDown);
}

}  // namespace Mossvale
