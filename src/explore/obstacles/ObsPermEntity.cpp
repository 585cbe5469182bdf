/*
 * Derives the whole state of the resource from one saved time: DoneTime means that boxes wait to
 * be collected, a time more than a second ahead means cooling, and otherwise it can be mined. Mine
 * sets DoneTime, MineShown puts up the bubble, and GetMineReward places the boxes and starts the
 * next cooldown. The figure loads asynchronously as a child object in place of the obstacle's own
 * sprite, and ReflashState matches its animation to the time.
 */
#include "explore/obstacles/ObsPermEntity.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "explore/MapData.h"
#include "frame/tables/GameConstant.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/ResourceManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 InfoTop{0, 1, 0};
constexpr int Cooling = 1;
constexpr int Ready = 2;

}  // namespace

void ObsPermEntity::OnShow(const std::any& userData) {
    ObsEntity::OnShow(userData);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // Clears what an earlier showing left behind; ReflashState turns the count on again if the
    // resource is still cooling.
    countTime = false;
    time = 0;
    ShowEffect();
    ShowInfo();
}

void ObsPermEntity::OnHide(bool isShutdown, const std::any& userData) {
    ObsEntity::OnHide(isShutdown, userData);
    // A load still under way now finds a different round and adds no figure to the hidden
    // obstacle.
    ++figureRound;
    if (animalObj && !animalObj->IsDestroyed()) GetWorld().Destroy(animalObj);
    animalObj = nullptr;
    animalSA = nullptr;
}

// Loaded at each showing; a failed load leaves the obstacle without its figure.
void ObsPermEntity::ShowEffect() {
    ++figureRound;
    auto* resources = manager ? manager->GetLinks().resources : nullptr;
    if (!resources) {
        // Even without a figure the state is worked out, since it also decides whether OnUpdate
        // counts.
        ReflashState();
        return;
    }
    TovFramework::LoadAssetCallbacks callbacks;
    // The callback holds a weak reference and the round of this showing, because the entity can be
    // gone or shown again before the load ends.
    callbacks.success = [self = Engine::WeakRef<ObsPermEntity>(this), round = figureRound](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        ObsPermEntity* perm = self.Get();
        if (!perm || perm->figureRound != round || !asset->Template()) return;
        Engine::GameObject* figure = asset->Template()->Instantiate(perm->GetWorld(), &perm->GetGameObject());
        if (!figure) return;
        figure->GetTransform().SetLocalPosition({0, 0, 0});
        perm->animalObj = figure;
        perm->animalSA = figure->GetComponent<Engine::SkeletonAnimation>();
        // One template for every level: the figure takes the obstacle's own picture.
        if (perm->animalSA && perm->data) perm->animalSA->SetSprite(perm->manager->LevelSprite(perm->data->Image()));
        // Play does nothing while animalSA is null, so the animation can start only here, once the
        // figure exists.
        perm->ReflashState();
    };
    callbacks.failure = [](const std::string& asked, TovFramework::LoadResourceStatus, const std::string& error,
                           const std::any&) {
        Engine::Log::Warning("Permanent resource figure '" + asked + "' did not load (" + error + ").");
    };
    resources->LoadAsset(TovFramework::AssetUtility::GetPrefabsAsset(FigureAsset), TovFramework::AssetType::Template,
                         GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void ObsPermEntity::Play(int state) {
    if (!animalSA || !data) return;
    animalSA->SetAnimation("PerRes_" + std::to_string(data->Level()) + "_" + std::to_string(state), true);
}

void ObsPermEntity::ReflashState() {
    if (!data || !manager) return;
    const std::int64_t left = data->Attr()->Time - manager->NowMs();
    // The times are in milliseconds and the last second already counts as ready: 1500 left is
    // cooling, 1000 is not. Click draws the line at the same place.
    countTime = left > 1000;
    Play(countTime ? Cooling : Ready);
}

void ObsPermEntity::ChangeCan() { Play(Ready); }

void ObsPermEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (!countTime || !data || !manager) return;
    time += elapseSeconds;
    // Looks at the clock once per full second of frame time; starting from 0, a frame of 2.5 s
    // runs the loop twice and carries 0.5 over. The end is read from NowMs, so uneven frames do
    // not shift it.
    while (time >= 1 && countTime) {
        time -= 1;
        if (data->Attr()->Time - manager->NowMs() <= 0) {
            countTime = false;
            ChangeCan();
        }
    }
}

void ObsPermEntity::ShowInfo() {
    if (data && data->Attr()->Time == ObsData::DoneTime && !data->Drops().empty()) {
        ShowInfoPanel(data->Drops().front(), InfoTop, 0);
    }
}

bool ObsPermEntity::Click() {
    if (!ObsEntity::Click()) return false;
    // DoneTime is asked for before the time left is worked out, since it marks waiting boxes and
    // not the end of a cooldown.
    if (data->Attr()->Time == ObsData::DoneTime) {
        GetMineReward();
        return true;
    }
    const std::int64_t left = data->Attr()->Time - (manager ? manager->NowMs() : 0);
    // The time form takes whole seconds: 5400 ms left shows 5.
    if (left > 1000) ShowTimeForm(static_cast<int>(left / 1000));
    else ShowMineForm();
    return true;
}

void ObsPermEntity::Mine() {
    if (!data) return;
    data->Attr()->Time = ObsData::DoneTime;
    if (manager) manager->Task().AddNum(PermTask, 1);
}

void ObsPermEntity::MineShown() {
    ShowInfo();
    ReflashState();
}

void ObsPermEntity::GetMineReward() {
    if (!manager || !data || data->Attr()->Time != ObsData::DoneTime || isMining) return;
    std::vector<int> ids = Drops();
    if (auto target = TargetId()) ids.push_back(*target);
    // The saved time is still untouched here, so when the boxes are not placed the resource keeps
    // DoneTime and its bubble and can be clicked again.
    if (!manager->ShowBoxs(ids, GetTransform().Position(), data->Row(), data->Col())) return;
    HideInfoPanel();
    // The cooldown is set before the save so that the save includes it; 14400 s are 4 * 3600.
    if (const Engine::WallClock* clock = manager->GetLinks().clock) data->AddTime(PermTime, *clock);
    manager->SaveMapData(false);
    ShowTimeForm(PermTime);
    ReflashState();
}

std::optional<int> ObsPermEntity::TargetId() const {
    if (!manager || !manager->Map()) return std::nullopt;
    const auto& targets = manager->CurLevelInfo().Targets;
    if (targets.empty()) {
        Engine::Log::Warning("Explore level " + std::to_string(manager->Id()) +
                             " has no target; its permanent resources add no target box.");
        return std::nullopt;
    }
    return TargetId(targets.front().x, manager->Map()->AreaNum(), manager->Map()->UnlockArea());
}

// b = area count / (target level - 4), rounded to the nearest whole number
// with halves away from zero (3.5 gives 4).
std::optional<int> ObsPermEntity::TargetId(int target, int areaNum, int unlockArea) {
    // The last two digits of the target are its level, the rest its chain. Target 1012 on 20 areas
    // has a = 8 and b = 3 (2.5 rounded); with 7 areas open c is 6 / 3 = 2, so the level is 3 and
    // the box 1003.
    const int a = target % 100 - 4;
    const long b = a > 0 ? std::lround(static_cast<double>(areaNum) / a) : 0;
    // A target level of 4 or less leaves no a, and an area count below half of a rounds b to 0,
    // which would be a division by zero further down.
    if (a <= 0 || b <= 0) {
        Engine::Log::Warning("Target box " + std::to_string(target) + " on " + std::to_string(areaNum) +
                             " areas gives no level for a permanent resource's target box; none is added.");
        return std::nullopt;
    }
    const int c = static_cast<int>((unlockArea - 1) / b);
    // When b was rounded down, c can run past a: 17 areas with a = 7 give b = 2, and all 17 open
    // give level 9, cut to 7. The lower bound catches an open count of 0 with b = 1.
    const int level = std::clamp(c + 1, 1, a);
    return target / 100 * 100 + level;
}

}  // namespace Mossvale
