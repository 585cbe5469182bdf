// The window that announces a new chain task (form 116), opened with its
// MainTaskInfo: the task's row "xmax" and its description pop up, stay for
// 1.5 s, and the row goes to the main screen's task column as the window
// shrinks away. Closing it lets queued task forms show again; a new key task
// then lets the store offer its animal's pack, and key task 3502 the rating
// page instead.
#pragma once
#include <memory>

#include "frame/kits/UGuiForm.h"
#include "progression/MainTaskInfo.h"

namespace Engine {
class Sequence;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

class TaskView;

class TaskNewForm : public UGuiForm {
public:
    static constexpr float PopSeconds = 1;
    static constexpr float StaySeconds = 1.5f;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr int RateKeyTask = 3502;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    const MainTaskInfo& Task() const { return args; }
    TaskView* View() const { return taskView; }
    const Engine::Text* Description() const { return TaskDes; }

private:
    void HandToColumn();

    MainTaskInfo args;
    TaskView* taskView = nullptr;
    Engine::Transform* BgTransform = nullptr;
    Engine::Text* TaskDes = nullptr;
    std::shared_ptr<Engine::Sequence> sequence;
};

}  // namespace Mossvale
