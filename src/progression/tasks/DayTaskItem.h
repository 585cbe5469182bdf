// One daily task row of the daily task form: icon, description, progress
// "shown/need", the reward and the liveness it pays, and one button: Claim
// once reached (pays, flies the liveness to the chest rows and marks the
// row completed), Find while running (closes the form and points at what
// counts for it). Its parts are the children "TaskImage", "DesText",
// "NumText", "RewardImage", "RewardNum", "LiveTrans" (with "LiveTrans/LiveNum"),
// "ClaimBtnObject" (the button, with "BtnText") and "CompletedObj".
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "frame/kits/ArrowTipType.h"
#include "progression/tasks/DayTaskInfo.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

class DayTaskForm;

class DayTaskItem : public Engine::Component {
public:
    static constexpr int ClaimSource = 6;
    static constexpr int LiveFlightAmount = 10;
    static constexpr int LiveFlightIcons = 5;

    void Init(DayTaskForm& form, const DayTaskInfo& info, int taskIndex, int counter);
    void ClaimBtnClick();
    // Where Find points for a daily task, or none.
    static std::optional<ArrowTipType> FindArrow(int type);

    bool canClaim = false;
    bool canFind = false;
    int index = 0;
    const DayTaskInfo& Info() const { return dayTaskInfo; }
    const Engine::Text* Progress() const { return NumText; }
    const Engine::Text* Button() const { return BtnText; }
    const Engine::Image* ButtonImage() const { return BtnImage; }
    bool Completed() const;
    bool ClaimShown() const;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Image* TaskImage = nullptr;
    Engine::Text* NumText = nullptr;
    Engine::Text* DesText = nullptr;
    Engine::Image* RewardImage = nullptr;
    Engine::Text* RewardNum = nullptr;
    Engine::Transform* LiveTrans = nullptr;
    Engine::Text* LiveNum = nullptr;
    Engine::Text* BtnText = nullptr;
    Engine::GameObject* ClaimBtnObject = nullptr;
    Engine::GameObject* CompletedObj = nullptr;
    Engine::Image* BtnImage = nullptr;
    DayTaskInfo dayTaskInfo;
    DayTaskForm* taskForm = nullptr;
    bool bound = false;
};

}  // namespace Mossvale
