// One row of the main task list: a copy of the column's row, the task's
// description, its two rewards and a find button that closes the list and
// points at what moves the task on. Its parts are the children "TaskView",
// "DesText", "RewardImage", "RewardText", "ExpImage", "XpText" and "FindBtn".
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "frame/kits/ArrowTipType.h"
#include "progression/tasks/TaskReward.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class MainTaskForm;
class TaskView;

class MainTaskItem : public Engine::Component {
public:
    void Init(MainTaskForm& form, const TaskView& view);
    void FindBtnClick();

    // Where the find button points: the kind and box id of each try, in order.
    struct Arrow {
        ArrowTipType kind;
        int id;
    };
    static std::vector<Arrow> FindArrows(int type, int id);

    int curType = 0;
    int curId = 0;
    const TaskView* View() const { return taskView; }
    const Engine::Text* Description() const { return DesText; }
    const Engine::Image* FirstRewardImage() const { return RewardImage; }
    const Engine::Image* SecondRewardImage() const { return ExpImage; }
    const Engine::Text* FirstRewardText() const { return RewardText; }
    const Engine::Text* SecondRewardText() const { return XpText; }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Text* DesText = nullptr;
    Engine::Image* RewardImage = nullptr;
    Engine::Image* ExpImage = nullptr;
    Engine::Text* RewardText = nullptr;
    Engine::Text* XpText = nullptr;
    TaskView* taskView = nullptr;
    MainTaskForm* taskForm = nullptr;
    bool bound = false;
};

}  // namespace Mossvale
