/*
 * Takes a palace from its grey start to a producing building with stars. LeftCut holds the stage:
 * -1 is a new palace in flight, 0 a grey one, and 1 to 4 stand for 0 to 3 stars, with MaxCut as
 * the experience towards the next star. OnShow picks its path from that stage. A built palace then
 * moves between a countdown and an info bubble, and a tap on the bubble pays out and starts the
 * next wait. SetTable has to run again after LeftCut changes, since the row it caches feeds the
 * payout, the bubble and the progress bar.
 */
#include "board/pieces/PalaceBoxEntity.h"

#include <algorithm>
#include <memory>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/StarPanel.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/GameConstant.h"
#include "progression/MainTaskType.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/Game.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/TimeUtility.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

std::int64_t PalaceBoxEntity::Now() const {
    return board && board->Clock() ? TovFramework::TimeUtility::currentTimeMillis(*board->Clock()) : 0;
}

std::string PalaceBoxEntity::GetSprite() const {
    if (spriteRenderer) return spriteRenderer->Sprite();
    return boxData ? boxData->Image() : std::string();
}

// For a built palace this is 10 per island number plus 10 per star, because LeftCut is one above
// the star count: index 2 with LeftCut 3 (two stars) gives (3 + 2) * 10 - 10 = 40.
int PalaceBoxEntity::AttackAdd() const {
    return boxData ? (boxData->LeftCut() + boxData->Index()) * 10 - 10 : 0;
}

void PalaceBoxEntity::OnShow(const std::any& userData) {
    isShowUpgrade = false;
    // Counted up on both show and hide, so a house effect requested in an earlier showing no
    // longer matches when its load returns.
    ++shows;
    BoxEntity::OnShow(userData);
    if (!boxData || boxData->Lock()) return;  // a locked palace's material shows the lock
    if (IsGray()) {
        SetLook();
        return;
    }
    if (IsNew()) {
        MoveToGray();
        return;
    }
    ShowStarPanel();
    // The stored time is the end of the wait in milliseconds. An end 45000 ms ahead gives 45 and
    // counts down; 8000 ms gives 8 and shows the bubble, as does a time cleared to 0 or already
    // passed.
    const std::int64_t secondsLeft = (boxData->Time() - Now()) / 1000;
    if (secondsLeft > ReadySeconds) {
        StartCountDown(static_cast<int>(secondsLeft));
    } else {
        showInfo();
    }
    ShowEffect();
}

void PalaceBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    ++shows;
    HideEffectUpgrade();
    BoxEntity::OnHide(isShutdown, userData);
    // The star panel and the house effects were made for this palace alone.
    if (starPanel) GetWorld().Destroy(&starPanel->GetGameObject());
    // ShowStarPanel asks for a panel only while this is null, so a pointer left here would keep a
    // later showing on the destroyed panel.
    starPanel = nullptr;
    for (Engine::GameObject* house : houseEffects) GetWorld().Destroy(house);
    houseEffects.clear();
    rCastle = nullptr;
}

void PalaceBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                                 const std::any& userData) {
    BoxEntity::OnAttached(child, parentTransform, userData);
    upgradeEntity.Attached(child);
}

void PalaceBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    BoxEntity::OnDetached(child, userData);
    upgradeEntity.Detached(child);
}

// A grey palace is drawn grey also while its area is open; a built one in colour.
void PalaceBoxEntity::SetLook() {
    if (!spriteRenderer || !board) return;
    spriteRenderer->SetMaterial(IsGray() || boxData->Lock() ? board->GetGrayMat() : board->GetDefaultMat());
}

// Revealed by an opened area: still grey until its buildings merge. A
// palace built while its area was still clouded keeps its colour.
void PalaceBoxEntity::NewUnlcok() {
    boxData->NewUnlcok();
    SetLook();
}

// Changes only the data; unlike NewUnlcok it leaves the material as it is.
void PalaceBoxEntity::Unlock() { boxData->NewUnlcok(); }

void PalaceBoxEntity::ShowWui() {
    BoxEntity::ShowWui();
    if (!starPanel) return;
    starPanel->SetPos(GetTransform().Position(), starPanel->TopPos);
    starPanel->Show();
}

void PalaceBoxEntity::HideWui() {
    BoxEntity::HideWui();
    if (starPanel) starPanel->Hide();
}

void PalaceBoxEntity::GetReward(std::vector<int>& rewards) {
    if (!rCastle) return;
    // Appends the plant id once per seedling, so a PlantNum of 3 adds it three times. A negative
    // count is raised to 0 first, since converted to size_t it would become a huge one.
    rewards.insert(rewards.end(), static_cast<size_t>(std::max(0, rCastle->PlantNum())), rCastle->Plant());
}

void PalaceBoxEntity::SetTable() {
    // The row key is the island number times 100 plus the stars: index 2 with LeftCut 3 asks for
    // row 202.
    rCastle = board ? board->GetPalceTable(boxData->Index() * 100 + boxData->LeftCut() - 1) : nullptr;
    if (!rCastle) {
        Engine::Log::Error("Palace " + std::to_string(BoxId()) + " has no Castle row " +
                           std::to_string(boxData->Index() * 100 + boxData->LeftCut() - 1) + "; it produces nothing.");
    }
}

void PalaceBoxEntity::ShowStarPanel() {
    // The row comes first because the progress bar is a share of its Xp. The panel is handed over
    // through SetStarPanel, which refreshes it again, so it gets the right values even if it is
    // not there yet at the refresh below.
    SetTable();
    if (!starPanel && board) board->Wui().ShowStarPanel(*this);
    reflashPanel();
}

void PalaceBoxEntity::SetStarPanel(StarPanel& panel) {
    starPanel = &panel;
    reflashPanel();
}

void PalaceBoxEntity::reflashPanel() {
    const int stars = Star();
    if (stars >= MaxStar) {
        progress = 1;
    } else {
        // 5 experience towards a row that needs 20 gives 0.25. Without a row, or with one that
        // needs none, the bar stays empty and nothing is divided by 0.
        progress = rCastle && rCastle->Xp() > 0 ? static_cast<float>(boxData->MaxCut()) / rCastle->Xp() : 0;
    }
    if (starPanel) starPanel->Init(stars, progress);
}

void PalaceBoxEntity::ShowEffect() {
    auto* resources = TovFramework::Game::Resource;
    if (!resources) return;
    TovFramework::LoadAssetCallbacks callbacks;
    // The load may finish after this palace is destroyed or hidden, so the callback holds a weak
    // reference and the show count at the time of the request; if either no longer fits, no house
    // is made.
    callbacks.success = [self = Engine::WeakRef<PalaceBoxEntity>(this), show = shows](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        PalaceBoxEntity* palace = self.Get();
        const Engine::ObjectTemplate* houses = asset ? asset->Template() : nullptr;
        if (!palace || palace->shows != show || !houses) return;
        Engine::GameObject* made = houses->Instantiate(palace->GetWorld(), &palace->GetGameObject());
        made->GetTransform().SetLocalPosition(EffectOffset);
        palace->houseEffects.push_back(made);
    };
    // A failed load is ignored: the palace works the same without its house effect.
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs("P_house_" + std::to_string(boxData->Index())),
                         TovFramework::AssetType::Template, GameConstant::AssetPriority::Effect, std::move(callbacks));
}

// Production: the wait has no panel of its own (the palace form shows the
// time) and takes no worker slot.
void PalaceBoxEntity::StartCountDown(int time) {
    if (CountManager* counts = board ? board->Counts() : nullptr) {
        countDown = counts->CreateCount(time);
        countDown->DoneAction = [this] { PalaceWaitDone(); };
    }
    boxStatus = BoxStatus::CountDown;
}

void PalaceBoxEntity::PalaceWaitDone() {
    // The pointer is dropped so that DirectCountDown and UnlockPlace no longer reach the ended
    // count. The cleared time sends the next OnShow straight to the bubble.
    countDown = nullptr;
    boxData->SetTime(0);
    showInfo();
}

void PalaceBoxEntity::DirectCountDown() {
    if (countDown && board && board->Counts()) board->Counts()->DoneCount(countDown);
}

void PalaceBoxEntity::showInfo() {
    // The status still becomes ShowInfo without a bubble, so a tap reaches ShowReward, which logs
    // a warning and pays nothing while the row is missing.
    if (!board || !rCastle) {
        boxStatus = BoxStatus::ShowInfo;
        return;
    }
    ShowInfoPanel(board->GetPicSprite(rCastle->Plant()), InfoOffset, 0, BoxStatus::ShowInfo);
}

// ---- Building ----

// The board is written inside the merge's own save batch (MapManagerMerge.cpp),
// so the palace, its list entry and the merge's left-overs land together.
void PalaceBoxEntity::UnlockPlace() {
    if (!boxData || !board) return;
    MapManager& map = *board;
    map.SaveWithBoard([&] {
        // A grey palace becomes 1, which is built with no stars; one that is already built keeps
        // its stars and experience.
        if (boxData->LeftCut() <= 0) boxData->SetLeftCut(1);
        // Built again: a production still running is dropped without its
        // end, so the arrival offers one bubble and no second wait starts.
        if (countDown && map.Counts()) map.Counts()->RemoveCount(countDown);
        countDown = nullptr;
        // Only a running wait is reset to Normal. A bubble already on offer keeps ShowInfo, by
        // which ChangeUnlock knows not to show another.
        if (boxStatus == BoxStatus::CountDown) boxStatus = BoxStatus::Normal;
        boxData->SetTime(0);
        const int index = boxData->Index();
        auto& built = UserInfo::CurMapInfo().UnlockBuild;
        // A palace built again is already listed, so it gets no second entry, and the analytics
        // event and the attack refresh belong to the first build alone.
        if (std::find(built.begin(), built.end(), index) == built.end()) {
            built.push_back(index);
            UserInfo::SaveMap(true);
            map.Analytics().UnlockPalacel(static_cast<int>(built.size()));
            map.ReflashPlaceAttack();
        }
        map.Tasks().NoShowMainTask();
        // Island numbers count from 1 and the table from 0, so index 1 reads entry 0; an index
        // outside the table skips the progress update.
        if (index >= 1 && index <= static_cast<int>(GameConstant::BuildMaxLevel.size())) {
            map.Progress().UnlockBuild(index, GameConstant::BuildMaxLevel[static_cast<size_t>(index - 1)]);
        }
        map.Tasks().MainTaskDone(static_cast<int>(MainTaskType::Build), BoxId(), 1);
        if (auto* sdk = TovFramework::Game::SDK) sdk->EventLabel("Unlock_Palace", std::to_string(index));
    });
    map.Network().UploadData();
}

// The new palace glides with the camera from the merge to its grey palace.
void PalaceBoxEntity::MoveToGray() {
    if (!board) return;
    BoxEntity* target = board->GetGrayPalace(BoxId());
    if (!target) {
        Engine::Log::Error("The new palace " + std::to_string(BoxId()) + " has no palace on the island to fly to.");
        board->RemoveBox(this);
        return;
    }
    const Engine::Vec3 from = board->GetPos(Row(), Col());
    const Engine::Vec3 to = board->GetPos(target->Row(), target->Col());
    // At 5 units per second a flight of 15 units takes 3 seconds. The camera and the palace share
    // this time so that they arrive together.
    const float seconds = Engine::Vec3::Distance(from, to) / FlySpeed;
    board->CameraMoveTo(to, seconds);
    Engine::Tweens::Kill(GetTransform());
    // The piece keeps its own z. The target may be gone by the time of landing, so it is held
    // weakly; Arrive then gets null and only removes the flying piece.
    Engine::Tweens::Move(GetTransform(), {to.x, to.y, GetTransform().Position().z}, seconds)
        ->OnComplete([this, target = Engine::WeakRef<BoxEntity>(target)] { Arrive(target.Get()); });
}

void PalaceBoxEntity::Arrive(BoxEntity* target) {
    if (auto* palace = dynamic_cast<PalaceBoxEntity*>(target)) palace->ChangeUnlock();
    if (board) board->RemoveBox(this);  // never on the board's list: only its entity goes
}

// Runs on the standing palace when the flying one lands on it. ShowStarPanel has to come before
// showInfo, because it loads the row whose plant the bubble shows.
void PalaceBoxEntity::ChangeUnlock() {
    SetLook();
    ShowStarPanel();
    if (boxStatus != BoxStatus::ShowInfo) showInfo();
    ShowEffect();
    if (board) board->Tasks().NewTaskDone();
}

// ---- Feeding ----

void PalaceBoxEntity::EatBuild(BoxEntity& building) {
    if (!board || !building.Data()) return;
    const int level = building.Data()->Level();
    // The table is indexed by the level itself, without an offset; a level outside it earns the
    // last entry.
    const int xp = level >= 0 && level < static_cast<int>(GameConstant::BuildExp.size())
                       ? GameConstant::BuildExp[static_cast<size_t>(level)]
                       : GameConstant::BuildExp.back();
    MapManager& map = *board;
    map.SaveWithBoard([&] {
        // The experience and the removal of the building share one save batch, so the save does
        // not hold one without the other.
        AddXp(xp, level);
        map.RemoveBox(&building);
    });
}

void PalaceBoxEntity::AddXp(int xp, int level) {
    if (!boxData || !board) return;
    const int built = boxData->LeftCut();
    if (built >= 1 && built <= MaxStar) {
        const int total = xp + boxData->MaxCut();
        if (!rCastle || total < rCastle->Xp()) {
            boxData->SetMaxCut(total);
            board->Sound().PlaySound(SoundID::BuildXp);
        } else {
            // One star per feed at most: the surplus carries to the next star.
            const int surplus = total - rCastle->Xp();
            boxData->SetLeftCut(built + 1);
            // The surplus had to be taken before this call, which swaps rCastle for the next
            // star's row. With 8 of 10 experience, a feed of 5 makes 13: the star rises and 3
            // carries over.
            SetTable();
            // On reaching the last star there is nothing left to collect for, so the experience is
            // set to the full Xp of the new row instead of the surplus.
            boxData->SetMaxCut(boxData->LeftCut() == MaxStar + 1 ? (rCastle ? rCastle->Xp() : surplus) : surplus);
            board->Sound().PlaySound(SoundID::BuildLevelup);
            if (auto* entities = TovFramework::Game::Entity; entities && Id() != 0) {
                auto up = std::make_shared<EffectUpData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectUp, Id());
                up->SetPosition(EffectOffset);
                EntityExtension::ShowEffectUp(*entities, std::move(up));
            }
            board->ReflashPlaceAttack();
            board->UI().OpenUIForm(static_cast<int>(UIFormId::PlaceStarForm), std::any(this));
        }
        reflashPanel();
        return;
    }
    // At full stars a fed building turns into gold, tripling with each level: level 1 gives 1,
    // level 2 gives 3 and level 4 gives 27.
    if (built == MaxStar + 1) {
        int gold = 1;
        for (int i = 1; i < level; ++i) gold *= 3;
        if (GameManager* wallet = board->Wallet()) {
            wallet->AddGold(gold, false);
            FlyReward(static_cast<int>(EffectType::Gold), gold);
        }
    }
}

// ---- Production ----

// The seedlings landed, the gold and diamonds paid and the next wait reach
// the disk with the board, in one write.
void PalaceBoxEntity::ShowReward() {
    GameManager* wallet = board ? board->Wallet() : nullptr;
    if (!wallet || !rCastle) {
        Engine::Log::Warning("Palace " + std::to_string(BoxId()) + " cannot pay its production here; it waits.");
        return;
    }
    MapManager& map = *board;
    map.SaveWithBoard([&] {
        std::vector<int> plants;
        GetReward(plants);
        // The seedlings go first because they are the only part that can be refused. Returning
        // here leaves the bubble, the wallet and the stored time untouched, so the player can make
        // room and tap again.
        if (!plants.empty() && !map.ShowRewards(*this)) return;
        HideInfoPanel();
        const int gold = rCastle->Gold();
        wallet->AddGold(gold, false);
        map.Analytics().GoldGet(GoldSource, gold);
        FlyReward(static_cast<int>(EffectType::Gold), gold);
        const int diamonds = UserInfo::CurUser().NewPlayer == 1 ? rCastle->NewDiamond() : rCastle->Diamond();
        wallet->AddDiamond(diamonds, false);
        FlyReward(static_cast<int>(EffectType::Diamond), diamonds);
        const int wait = rCastle->CoolTime();
        // The stored end lets a later OnShow resume the wait. StartCountDown also moves the status
        // off ShowInfo, so the next tap opens the palace form instead of paying twice.
        if (map.Clock()) boxData->SetTime(TovFramework::TimeUtility::SecLater(*map.Clock(), wait));
        StartCountDown(wait);
    });
}

// Shows the flight only: both callers have already added the amount to the wallet, so nothing is
// lost when it returns early.
void PalaceBoxEntity::FlyReward(int effectType, int amount) {
    auto* events = TovFramework::Game::Event;
    if (!events || !board) return;
    std::shared_ptr<GoldEffectArgs> args = GoldEffectArgs::Create(
        events->References(), static_cast<EffectType>(effectType), GetTransform().Position(), amount, amount, true, false);
    board->UI().OpenUIForm(static_cast<int>(UIFormId::GoldEffectForm), args);
}

// ---- Taps ----

void PalaceBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    // A palace in flight stops here, with no form, payout or punch; the grey check below would not
    // catch it, since its LeftCut is -1 and not 0.
    if (IsNew()) return;
    if (IsGray()) {
        HideArrow();
        board->UI().OpenUIForm(static_cast<int>(UIFormId::PlaceLockForm), std::static_pointer_cast<BoxData>(m_EntityData));
    } else if (boxStatus == BoxStatus::ShowInfo) {
        ShowReward();
    } else if (boxStatus == BoxStatus::CountDown) {
        board->UI().OpenUIForm(static_cast<int>(UIFormId::PlaceForm), std::any(this));
    }
    PunchScale();
}

// The tutorial's arrow over the grey palace gives way to a word on how it is built.
void PalaceBoxEntity::HideArrow() {
    // The talk belongs to the arrow: without one, a tap on a grey palace opens just the lock form.
    if (!arrowPanel) return;
    RemoveArrowPanel();
    board->UI().OpenTalkForm(LockTalk, nullptr);
}

// ---- The upgrade hint ----

void PalaceBoxEntity::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (!boxData || !board || boxData->Lock() || boxData->LeftCut() < 1) return;
    const InputManager* input = board->Input();
    // The hint lasts as long as the drag does. The flag keeps the glow from being hidden again on
    // every idle frame, or requested again on every frame of the drag.
    if (!input || !input->isMoved) {
        if (isShowUpgrade) HideEffectUpgrade();
        return;
    }
    if (isShowUpgrade) return;
    const BoxData* dragged = input->curBox ? input->curBox->Data() : nullptr;
    // These tests pick out what the palace can eat: a building with LeftCut 0 and the same island
    // index as the palace.
    if (dragged && dragged->Type() == BoxType::Building && dragged->LeftCut() == 0 && dragged->Index() == boxData->Index()) {
        ShowEffectUpgrade();
    }
}

void PalaceBoxEntity::ShowEffectUpgrade() {
    isShowUpgrade = true;
    auto data = std::make_shared<EffectUpgradeData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectUpgrade, Id());
    data->SetPosition(EffectOffset);
    // The glow itself arrives later through OnAttached; until then upgradeEntity knows it by id,
    // so HideEffectUpgrade can also call off one that is still loading.
    upgradeEntity.Show(Id(), std::move(data),
                       [](auto& entities, auto glow) { EntityExtension::ShowEffectUpgrade(entities, std::move(glow)); });
}

void PalaceBoxEntity::HideEffectUpgrade() {
    isShowUpgrade = false;
    upgradeEntity.Hide();
}

}  // namespace Mossvale
