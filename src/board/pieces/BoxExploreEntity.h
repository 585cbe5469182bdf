// The explore box: a 2 x 2 piece an explore level's reward brings to the
// island. It offers its row's reward (gold, diamonds or energy) in a bubble;
// collected, it waits 12 hours before it offers again, and a tap meanwhile
// shows the time left.
#pragma once
#include <any>
#include <cstdint>

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

class TimePanel;

class BoxExploreEntity : public BoxEntity {
public:
    static constexpr int WaitHours = 12;
    static constexpr int WaitSeconds = WaitHours * 3600;
    static constexpr std::int64_t ReadyMs = 1000;
    static constexpr int RewardSource = 0;
    static constexpr Engine::Vec3 InfoOffset{1, 2, 0};
    static constexpr Engine::Vec3 RewardOffset{1, 0, 0};

    bool IsFour() const override { return true; }
    TimePanel* GetTimePanel() const { return timePanel; }

    void OnShow(const std::any& userData) override;
    void Click() override;
    void HideBaseCutPanel() override;
    void SetInfoPanel(InfoPanel& panel) override;

    // Waits `time` seconds (no panel of its own), then offers the reward.
    void SetWait(int time);
    void WaitDone();
    void showInfo();
    void HideTimePanel();
    // The world-panel manager hands over the time-left panel.
    void SetTimePanel(TimePanel& panel);

private:
    std::int64_t Now() const;
    // Pays the reward and starts the next wait, in one write with the board.
    void Collect();

    TimePanel* timePanel = nullptr;
};

}  // namespace Mossvale
