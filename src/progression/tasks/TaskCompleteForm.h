// The window that pays a finished main task (form 115), opened by the task
// manager's queue with the task's UITaskArgs: the task's row and its two
// rewards, or, for a palace built or an animal freed, the celebration with
// gold, diamonds and energy. One second after it opens a tap anywhere pays
// and closes it; its close leads on to the next step (the dialogue of the
// palace or animal, the new-task form of the follow-up, or the queue again).
#pragma once
#include <memory>

#include "frame/kits/UGuiForm.h"
#include "progression/tasks/TaskReward.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class TaskCompleteSpecial;
class TaskView;
class UITaskArgs;

class TaskCompleteForm : public UGuiForm {
public:
    static constexpr float ClickDelay = 1;
    static constexpr int NormalSource = 7;  // analytics source of a task's first reward

    void OnInit(const std::any& userData) override;
    // Opened with a std::shared_ptr<UITaskArgs>; anything else leaves it without a task.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // The celebration's canvas draws two above the form, its particles one above.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    // A tap on the form: pays and closes once the hint shows.
    void Click();

    const UITaskArgs* Args() const { return args.get(); }
    const TaskReward& Reward() const { return reward; }
    bool Special() const { return special; }
    bool ClickShown() const;
    TaskView* TaskItemView = nullptr;
    TaskCompleteSpecial* SpecialPanel = nullptr;

private:
    void ShowNormal();
    void Pay();
    void LeadOn(const UITaskArgs& finished);

    std::shared_ptr<UITaskArgs> args;
    TaskReward reward;
    bool special = false;
    bool paid = false;
    Engine::Image* RewardImage = nullptr;
    Engine::Image* ExpImage = nullptr;
    Engine::Text* RewardText = nullptr;
    Engine::Text* XpText = nullptr;
    Engine::GameObject* NormalPanel = nullptr;
    Engine::GameObject* ClickTextObj = nullptr;
};

}  // namespace Mossvale
