// The mined obstacle kinds. Weeds, stones and trees (Normal) and the
// resource bushes (Res) drop items into the cat's bag and go; an energy
// source (Energy) pays a wallet reward and goes; a deposit (Level) is mined
// once and then its bubble places its boxes; a bridge (Bridge) is inert.
#pragma once
#include <utility>
#include <vector>

#include "explore/LevelMap.h"
#include "explore/entities/ObsEntity.h"

namespace Mossvale {

class ObsNormalEntity : public ObsEntity {
public:
    bool Click() override;
    void Mine() override;
    void MineShown() override;
    // The star task of the obstacle, and the one of each item it dropped.
    virtual void TaskAct();
    virtual void TaskDropAct(int id, int num);

private:
    std::vector<std::pair<int, int>> mined;
    LevelMap::ObsList reached;
};

class ObsResEntity final : public ObsNormalEntity {
public:
    static constexpr int ResTask = 10;
    static constexpr int ResDropTask = 12;

    void TaskAct() override;
    void TaskDropAct(int id, int num) override;
};

class ObsEnergyEntity final : public ObsEntity {
public:
    bool Click() override;
    void Mine() override;
    void MineShown() override;

private:
    int rewardType = 0;
    int rewardNum = 0;
    LevelMap::ObsList reached;
};

class ObsLevelEntity final : public ObsEntity {
public:
    static constexpr int LevelTask = 11;

    void OnShow(const std::any& userData) override;
    bool Click() override;
    void Mine() override;
    void MineShown() override;
    void GetMineReward() override;
    // The bubble of the first drop while the deposit waits to be collected.
    void ShowInfo();
};

class ObsBridgeEntity final : public ObsEntity {};

}  // namespace Mossvale
