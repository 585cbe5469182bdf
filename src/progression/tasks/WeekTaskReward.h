// The week chest row of the daily task form: this week's liveness and the
// three week chests (its WeeklyReward children, in order).
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class WeeklyReward;

class WeekTaskReward : public Engine::Component {
public:
    void Init() { Reflash(); }
    // Everything from the task record again.
    void Reflash();

    const std::vector<WeeklyReward*>& Chests() const { return RewardImages; }
    const Engine::Text* Live() const { return CurLiveText; }

private:
    void Bind();

    Engine::Text* CurLiveText = nullptr;
    std::vector<WeeklyReward*> RewardImages;
    bool bound = false;
};

}  // namespace Mossvale
