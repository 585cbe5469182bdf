// The three-day activity islands, as far as the scene change and the
// activity procedure drive them: the layout and outlines handed in by the
// scene change, the current activity, and the steps of entering and
// leaving, and the chosen activity's time left. The activity board and its
// reward track are not built yet.
#pragma once
#include <map>
#include <optional>
#include <vector>

#include "activity/IActivityManager.h"
#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LevelInfo.h"
#include "engine/core/Component.h"

namespace Engine {
class WallClock;
}

namespace Mossvale {

struct CurrentActivity {
    int Index = 0;  // the activity's id; its scene is Index + 1
};

class ActivityManager : public Engine::Component, public IActivityManager {
public:
    void SetClock(const Engine::WallClock* value) { clock = value; }
    void Init() {}

    // From the player's activity end time.
    int LeaveSec() const override;
    // No reward track yet, so nothing is waiting; the ended activity is
    // cleared all the same, so the player can choose the next one.
    std::vector<int> GetUnGetReward() override;

    void SetColliderInfo(const BoxColliderInfo& info) {
        for (const auto& outline : info.BoxColliders) colliderInfo[outline.BoxId] = outline.Points;
    }
    void LoadActivity(int id) { curActivity.Index = id; }
    void RemoveActivity() { curMapInfo.reset(); }
    void StartActivity() { running = true; }
    void EndActivity() { running = false; }
    bool IsRunning() const { return running; }
    const std::map<int, std::vector<Engine::Vec2>>& ColliderInfo() const { return colliderInfo; }

    std::optional<LevelInfo> curMapInfo;
    CurrentActivity curActivity;

private:
    std::map<int, std::vector<Engine::Vec2>> colliderInfo;
    bool running = false;
    const Engine::WallClock* clock = nullptr;
};

}  // namespace Mossvale
