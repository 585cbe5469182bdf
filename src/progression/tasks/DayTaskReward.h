// The day chest row of the daily task form: today's liveness, its bar (full
// at 100) and the five day chests (its DayReward children, in order).
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class DayReward;

class DayTaskReward : public Engine::Component {
public:
    void Init() { Reflash(); }
    // Everything from the task record again.
    void Reflash();

    int canNum = 0;
    const std::vector<DayReward*>& Chests() const { return RewardImages; }
    const Engine::Text* Live() const { return LiveText; }
    float Progress() const;

private:
    void Bind();

    Engine::Text* LiveText = nullptr;
    Engine::Image* LiveProgress = nullptr;
    std::vector<DayReward*> RewardImages;
    bool bound = false;
};

}  // namespace Mossvale
