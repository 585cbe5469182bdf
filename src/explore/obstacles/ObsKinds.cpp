/*
 * Carries out mining in two steps: Mine changes the data and the task counts, and MineShown
 * follows with the flights, the bubble or the removal of the entity. What the second step needs,
 * such as the drops and the list from RemoveObsData, waits in members, so MineShown has to come
 * after Mine on the same entity. A deposit stays on the map with DoneTime until a click collects
 * its boxes.
 */
#include "explore/obstacles/ObsKinds.h"

#include "explore/ExploreManager.h"
#include "frame/player/GameManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 InfoTop{0, 1, 0};

}  // namespace

// ---- Normal and Res ----

bool ObsNormalEntity::Click() {
    if (!ObsEntity::Click()) return false;
    ShowMineForm();
    return true;
}

void ObsNormalEntity::Mine() {
    if (!manager) return;
    // Kept in the member so that MineShown flies the same items and counts that went into the bag.
    mined = DictDrops();
    for (const auto& [id, count] : mined) {
        manager->OrderManager().AddFood(id, count);
        // This call and TaskAct are virtual: for ObsResEntity they count toward the fixed tasks 12
        // and 10 instead of the item id and the obstacle's index.
        TaskDropAct(id, count);
    }
    reached = manager->RemoveObsData(*this);
    TaskAct();
}

void ObsNormalEntity::MineShown() {
    if (!manager) return;
    for (const auto& [id, count] : mined) {
        manager->DropFlight(id, count, GetTransform().Position());
    }
    // Comes last, after the flights have read this entity's position.
    manager->RemoveObsEntity(this, reached);
}

void ObsNormalEntity::TaskAct() {
    if (manager && data) manager->Task().AddNum(data->Index(), 1);
}

void ObsNormalEntity::TaskDropAct(int id, int num) {
    if (manager) manager->Task().AddNum(id, num);
}

void ObsResEntity::TaskAct() {
    if (manager) manager->Task().AddNum(ResTask, 1);
}

// The item id is ignored, so drops of 2 and 3 of different items add 5 in total to the one task.
void ObsResEntity::TaskDropAct(int, int num) {
    if (manager) manager->Task().AddNum(ResDropTask, num);
}

// ---- Energy ----

bool ObsEnergyEntity::Click() {
    if (!ObsEntity::Click()) return false;
    ShowMineForm();
    return true;
}

// The obstacle leaves the map's record before the reward is granted: both
// reach the settings file in the mining's one write.
void ObsEnergyEntity::Mine() {
    if (!manager || !data) return;
    // An empty drop list gives type 0, which keeps both the grant below and the flight in
    // MineShown from running.
    rewardType = data->Drops().empty() ? 0 : data->Drops().front();
    rewardNum = RollDrop(0);
    reached = manager->RemoveObsData(*this);
    manager->SaveMapData(false);
    if (GameManager* wallet = manager->Wallet(); wallet && rewardType > 0) {
        wallet->GrantReward(rewardType, rewardNum, false, 0);
    }
}

void ObsEnergyEntity::MineShown() {
    if (!manager) return;
    if (GameManager* wallet = manager->Wallet(); wallet && rewardType > 0) {
        wallet->ShowRewardFlight(rewardType, rewardNum, GetTransform().Position(), true);
    }
    manager->RemoveObsEntity(this, reached);
}

// ---- Level ----

void ObsLevelEntity::OnShow(const std::any& userData) {
    ObsEntity::OnShow(userData);
    ShowInfo();
}

void ObsLevelEntity::ShowInfo() {
    if (data && data->Attr()->Time == ObsData::DoneTime && !data->Drops().empty()) {
        ShowInfoPanel(data->Drops().front(), InfoTop, 0);
    }
}

bool ObsLevelEntity::Click() {
    if (!ObsEntity::Click()) return false;
    if (data->Attr()->Time == ObsData::DoneTime) GetMineReward();
    else ShowMineForm();
    return true;
}

void ObsLevelEntity::Mine() {
    if (!data) return;
    data->Attr()->Time = ObsData::DoneTime;
    if (manager) manager->Task().AddNum(LevelTask, 1);
}

// Mine has set DoneTime by now, which ShowInfo checks before it puts up the bubble.
void ObsLevelEntity::MineShown() { ShowInfo(); }

// Without room the placement says "NoSpace" and the deposit stays done with its bubble.
void ObsLevelEntity::GetMineReward() {
    // Mine sets DoneTime before MineShown runs, so the time alone does not tell that the mining is
    // over; isMining covers that gap.
    if (!manager || !data || data->Attr()->Time != ObsData::DoneTime || isMining) return;
    const std::vector<int> ids = Drops();
    if (!manager->ShowBoxs(ids, GetTransform().Position(), data->Row(), data->Col())) return;
    HideInfoPanel();
    ExploreManager* explore = manager;
    explore->RemoveObs(this);
    explore->SaveMapData(false);
}

}  // namespace Mossvale
