// The main screen's column of main tasks: three rows (its TaskView
// children, in order) handed out to the build, key and random slots that
// have a task to show. A task announced by the new-task form flies from the
// screen's centre into its row's place, taken once the screen is laid out.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "progression/MainTaskInfo.h"

namespace Mossvale {

class TaskView;

class TaskViewController : public Engine::Component {
public:
    static constexpr float FlySeconds = 0.5f;
    static constexpr float RowScale = 0.8f;

    // Rebuilt from the saved slots each time the main screen opens.
    void Init();
    // The row of the task's slot shows it, flying in from the screen's centre.
    void ShowInfo(const MainTaskInfo& info);
    void ChangeNum(int type, int num);
    void Hide(int type);
    // The rows handed out, in the order they were handed out.
    std::vector<TaskView*> GetAllView() const;
    // The row of a kind's slot, or none.
    TaskView* ViewOf(int type) const;
    const std::vector<TaskView*>& Rows() const { return taskViews; }

private:
    void Bind();
    Engine::Routine TakePositionsLater();
    void TakePositions();
    void HandOut(const MainTaskInfo& task);
    Engine::Vec3 ScreenCentre() const;

    std::vector<TaskView*> taskViews;
    std::vector<std::pair<int, TaskView*>> viewDict;  // slot key -> row, in hand-out order
    std::vector<Engine::Vec3> InitPosition;
    int showIndex = 0;
};

}  // namespace Mossvale
