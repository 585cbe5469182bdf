// The level-up window (form 101), opened by the task manager's queue with
// the level reached (an int): the level and what reaching it pays, a reward
// of the Level table and energy. One second after it opens a tap anywhere
// pays and closes it; its close lets queued task forms show again and opens
// what the level unlocks.
#pragma once
#include "frame/kits/UGuiForm.h"
#include "progression/tasks/TaskReward.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class LevelForm : public UGuiForm {
public:
    static constexpr float ClickDelay = 1;
    static constexpr int RewardSource = 9;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void Click();

    int Level() const { return level; }
    const TaskReward& Reward() const { return reward; }
    bool ClickShown() const;
    const Engine::Text* LevelLabel() const { return LevelText; }
    const Engine::Text* RewardLabel() const { return RewardText; }
    const Engine::Text* EnergyLabel() const { return XpText; }

private:
    int level = 0;
    bool paid = false;
    TaskReward reward;
    Engine::Text* LevelText = nullptr;
    Engine::Image* RewardImage = nullptr;
    Engine::Text* RewardText = nullptr;
    Engine::Text* XpText = nullptr;
    Engine::Image* ExpImage = nullptr;
    Engine::GameObject* ClickTextObj = nullptr;
};

}  // namespace Mossvale
