/*
 * Runs a resource from its first cut to the chest, with boxStatus choosing what a tap does.
 * StartCut pays, takes a worker and starts a countdown; its end offers the rewards, and
 * ShowRewards hands them out and either waits for the next cut or replaces the resource. LeftCut
 * and Time in boxData carry this over a reload, where InitResource turns them back into a status.
 * StartCut counts a cut when it begins, so LeftCut is already 0 while the final countdown runs.
 * The progress bar and the cut panel take turns in wuiPanel.
 */
#include "board/pieces/ResBoxEntity.h"

#include <algorithm>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/panels/CutPanel.h"
#include "board/panels/ProgressPanel.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectMineEntity.h"
#include "board/pieces/RewardSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/RewardType.h"
#include "frame/tables/GameConstant.h"
#include "progression/BadgeType.h"
#include "progression/MainTaskType.h"
#include "tov/core/Game.h"
#include "tov/platform/TimeUtility.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 InfoTop{0, 1.5f, 0};
constexpr std::int64_t RunningMs = 1000;

int SeriesBase(const BoxData& data) { return data.Index() * 1000; }

}  // namespace

// Cuts already begun: with MaxCut 5 and LeftCut 3 it is 2. A LeftCut above MaxCut gives 0, not a
// negative count.
int ResBoxEntity::CutTime() const { return boxData ? std::max(0, boxData->MaxCut() - boxData->LeftCut()) : 0; }

// A damaged counter past the tables asks the price of the nearest cut
// rather than reading beyond them.
int ResBoxEntity::NeedEnergy() const {
    const int last = static_cast<int>(GameConstant::CutEnergys.size()) - 1;
    return GameConstant::CutEnergys[static_cast<size_t>(std::clamp(CutTime(), 0, last))];
}

// The final countdown depends on the size of the resource, not on progress: MaxCut 4 reads slot 3.
// Both ends are clamped, so a count outside the table takes the nearest time.
int ResBoxEntity::NeedTime() const {
    const int last = static_cast<int>(GameConstant::CutTimes.size()) - 1;
    const int maxCut = boxData ? boxData->MaxCut() : 1;
    return GameConstant::CutTimes[static_cast<size_t>(std::clamp(maxCut - 1, 0, last))];
}

int ResBoxEntity::Drop() const { return boxData ? SeriesBase(*boxData) + 301 : 0; }

int ResBoxEntity::TreasureId() const { return GameConstant::Id::TreasureBox + (boxData ? boxData->Level() : 1); }

std::int64_t ResBoxEntity::Now() const {
    return board && board->Clock() ? TovFramework::TimeUtility::currentTimeMillis(*board->Clock()) : 0;
}

void ResBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (boxData) InitResource();
}

// The resource takes its progress bar and cut panel with it, like the
// base does with its countdown and bubble.
void ResBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (isShowCut && board) board->Wui().HideBaseCut();
    HideProgressPanel();
    HideCutAnimPanel();
    BoxEntity::OnHide(isShutdown, userData);
}

void ResBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                              const std::any& userData) {
    BoxEntity::OnAttached(child, parentTransform, userData);
    mineEffect.Attached(child);
}

void ResBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    BoxEntity::OnDetached(child, userData);
    mineEffect.Detached(child);
}

void ResBoxEntity::InitResource() {
    const int left = boxData->LeftCut();
    const int all = boxData->MaxCut();
    const std::int64_t now = Now();
    if (all < 1) {
        boxStatus = BoxStatus::Normal;
        return;
    }
    // Partly cut: a Time already past means a finished cut whose rewards still wait. ShowRewards
    // stores WaitNextCut once they are taken.
    if (left > 0 && left < all) {
        if (boxData->Time() >= now) {
            ShowProgressPanel();
        } else {
            showInfo();
        }
    } else if (left == 0) {
        // The final cut is still running. With 90,500 ms to go the countdown resumes at 90
        // seconds; at 1,000 ms or less the chest is offered straight away.
        if (boxData->Time() - now > RunningMs) {
            // A resumed countdown takes its worker here, as StartCut, which normally does so, is
            // not run again.
            SetWork();
            ShowCountPanel(static_cast<int>((boxData->Time() - now) / 1000));
            ShowCutEffect();
        } else {
            showInfo();
        }
    } else {
        // An uncut resource, with LeftCut equal to MaxCut, ends here, as do counts outside the
        // valid range.
        boxStatus = BoxStatus::Normal;
    }
}

void ResBoxEntity::SetWork() {
    if (board && board->Wallet()) board->Wallet()->InitUseWork();
}

void ResBoxEntity::showInfo() {
    if (!board) return;
    // Nothing left to cut means the chest is next, so its picture replaces the building's.
    const int id = boxData->LeftCut() != 0 ? Drop() : TreasureId();
    ShowInfoPanel(board->GetPicSprite(id), InfoTop, 0, BoxStatus::ShowInfo);
}

void ResBoxEntity::ShowProgressPanel() {
    HideProgressPanel();
    boxStatus = BoxStatus::Progress;
    if (!board) return;
    // Stays set until SetProgressPanel delivers the bar; HideProgressPanel clears it to withdraw
    // the request.
    isShowingProgress = true;
    board->Wui().ShowProgressPanel(*this);
}

void ResBoxEntity::SetProgressPanel(ProgressPanel& panel) {
    isShowingProgress = false;
    wuiPanel = progressPanel = &panel;
}

void ResBoxEntity::HideProgressPanel() {
    // A bar still loading is refused on arrival.
    isShowingProgress = false;
    if (progressPanel && board) board->Wui().HideProgressPanel(*progressPanel);
    // wuiPanel may already hold the cut panel, which must stay, so it is cleared only when it is
    // the bar.
    if (wuiPanel == progressPanel) wuiPanel = nullptr;
    progressPanel = nullptr;
}

void ResBoxEntity::ShowCutEffect() {
    auto data = std::make_shared<EffectMineData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMine, Id());
    mineEffect.Show(Id(), std::move(data), [](auto& entities, auto sparkle) { EntityExtension::ShowEffectMine(entities, std::move(sparkle)); });
}

void ResBoxEntity::HideCutAnimPanel() { mineEffect.Hide(); }

void ResBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    if (boxData->MaxCut() < 1) {
        Engine::Log::Warning("Resource " + std::to_string(BoxId()) + " at (" + std::to_string(Row()) + ", " +
                             std::to_string(Col()) + ") has no cuts recorded; it cannot be cut.");
        return;
    }
    PunchScale();
    board->Sound().PlaySound(SoundID::TileClick);
    switch (boxStatus) {
        case BoxStatus::Normal:
        case BoxStatus::Progress: ShowCutPanel(); break;
        case BoxStatus::CountDown:
            CountDownClick();
            break;
        case BoxStatus::ShowInfo: ShowRewards(); break;
        default: break;
    }
}

void ResBoxEntity::ShowCutPanel() {
    // The bar makes room for the cut panel, and HideBaseCutPanel brings it back if no cut was
    // started.
    HideProgressPanel();
    isShowCut = true;
    board->Wui().ShowCutPanel(*this);
}

void ResBoxEntity::SetCutPanel(CutPanel& panel) { wuiPanel = &panel; }

void ResBoxEntity::HideBaseCutPanel() {
    BoxEntity::HideBaseCutPanel();
    isShowCut = false;
    // After StartCut the status is CutAnim or CountDown, so the bar returns only when the panel
    // closes without a cut.
    if (Available() && boxStatus == BoxStatus::Progress) ShowProgressPanel();
}

void ResBoxEntity::StartCut() {
    GameManager* wallet = board ? board->Wallet() : nullptr;
    // The worker is checked before the energy, and both before anything is spent, so a refused cut
    // costs nothing.
    if (!wallet || !wallet->WorkEnough()) {
        if (board) board->UI().OpenTipForm("Magic wand is not enough!");
        if (wallet) wallet->OpenAddWorkForm();
        return;
    }
    // The price is read before CutOne, which would move CutTime on to the next cut's price.
    const int energy = NeedEnergy();
    if (!wallet->EnergyEnough(energy, true, true)) return;
    // The energy is written with the cut it pays for.
    board->SaveWithBoard([&] {
        wallet->ChangeEnergy(-energy, true);
        wallet->UseWork();
        // Read before CutOne lowers the count. With LeftCut 1 this cut runs for NeedTime; with 2
        // or more it is the short animation.
        const bool finalCut = boxData->LeftCut() == 1;
        const int seconds = finalCut ? NeedTime() : CutAnimSeconds;
        if (board->Clock()) boxData->SetTime(TovFramework::TimeUtility::SecLater(*board->Clock(), seconds));
        if (finalCut) {
            ShowCountPanel(seconds);
        } else if (CountManager* counts = board->Counts()) {
            // The short cut has its own countdown and status, so it ends in AnimDoneAction, while
            // the final one ends in CountDoneAction.
            countDown = counts->CreateCount(seconds);
            countDown->DoneAction = [this] { AnimDoneAction(); };
            boxStatus = BoxStatus::CutAnim;
        }
        ShowCutEffect();
        if (boxData->LeftCut() > 0) boxData->CutOne();
    });
    board->Wui().HideBaseCut();
    if (board->Guide().IsGuide()) board->Guide().CutDone();
}

void ResBoxEntity::AnimDoneAction() {
    countDown = nullptr;
    // Time 0 lies in the past, so a reload before the rewards are taken offers them again through
    // InitResource.
    boxData->SetTime(0);
    FreeWork();
    HideCutAnimPanel();
    showInfo();
}

void ResBoxEntity::CountDoneAction() {
    BoxEntity::CountDoneAction();
    HideCutAnimPanel();
    // LeftCut is 0 by now, so showInfo offers the chest.
    showInfo();
}

void ResBoxEntity::StopCount() {
    BoxEntity::StopCount();
    // Gives back the final cut that StartCut had already counted, so the resource returns to
    // waiting for it.
    boxData->SetLeftCut(1);
    HideCutAnimPanel();
    ShowProgressPanel();
}

void ResBoxEntity::ShowRewards() {
    if (!board) return;
    GameManager* wallet = board->Wallet();
    const Engine::Vec3 at = GetTransform().Position();
    if (boxData->LeftCut() != 0) {
        // If the rewards are not handed out, the bubble stays and neither Time nor experience
        // changes.
        if (!board->ShowRewards(*this)) return;
        HideInfoPanel();
        // Two points per cut begun plus two: with 3 cuts begun it is 8.
        const int exp = Exp();
        board->SaveWithBoard([&] {
            boxData->SetTime(BoxData::WaitNextCut);
            if (wallet) wallet->AddReward(static_cast<int>(RewardType::Exp), exp, at, true, false, 0);
        });
        ShowProgressPanel();
        return;
    }
    // The resource is gone once removed: only what was read before is used after.
    HideInfoPanel();
    const int chest = TreasureId();
    const int row = Row(), col = Col();
    // Island index 2 reports task id 2401.
    const int task = SeriesBase(*boxData) + 401;
    const int exp = Exp();
    MapManager& island = *board;
    island.SaveWithBoard([&] {
        // The resource leaves first because the chest is placed on the same tile.
        island.RemoveBox(this);
        island.UnlockTile(row, col);
        island.ShowBox(chest, row, col, BoxData::ShowOnTile);
        island.Tasks().MainTaskDone(static_cast<int>(MainTaskType::CutRes), task, 1);
        island.Badges().BadgeDone(static_cast<int>(BadgeType::Cut), 1);
        if (wallet) wallet->AddReward(static_cast<int>(RewardType::Exp), exp, at, true, false, 0);
    });
}

void ResBoxEntity::GetReward(std::vector<int>& rewards) {
    if (!boxData) return;
    const int all = boxData->MaxCut();
    // The cut just made picks the column. With MaxCut 5 and LeftCut 2, done is 3 and index 2:
    // three level-1 buildings, one level-1 key if keys are given, and one seedling. The limits
    // keep done from 1 to MaxCut - 1, and the clamp below also covers a MaxCut of 1, where done
    // becomes 0.
    int done = all - boxData->LeftCut();
    if (done < 2) done = 1;
    if (done >= all) done = all - 1;
    const auto index = static_cast<size_t>(std::clamp(done - 1, 0, static_cast<int>(BuildOneLevel.size()) - 1));

    const int build = Drop();
    rewards.insert(rewards.end(), static_cast<size_t>(BuildOneLevel[index]), build);
    rewards.insert(rewards.end(), static_cast<size_t>(BuildTwoLevel[index]), build + 1);
    const int key = RewardSystem::KeyId();
    // A key id of 0 or less means there is no key to give, and both key rows are skipped.
    if (key > 0) {
        rewards.insert(rewards.end(), static_cast<size_t>(KeyOneLevel[index]), key);
        rewards.insert(rewards.end(), static_cast<size_t>(KeyTwoLevel[index]), key + 1);
    }
    if (PlantLevel[index] < 1) return;
    auto* hub = Engine::Presentation::Of(GetWorld());
    if (!hub) return;
    rewards.insert(rewards.end(), static_cast<size_t>(PlantLevel[index]), RewardSystem::DropPlant(hub->App().GetRandom()));
}

}  // namespace Mossvale
