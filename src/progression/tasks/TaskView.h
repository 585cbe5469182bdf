// One main-task row: the task's icon, its progress "num/max" (or "xmax") and
// a small arrow that wags when the progress changes. Used three times in the
// main screen's task column (a tap opens the main task list) and once in
// each task form (Index -1). Its parts are the children "IconImage",
// "NumText" and "ArrowTrans"; a button on the row's own object taps it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "progression/MainTaskInfo.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

class TaskView : public Engine::Component {
public:
    static constexpr Engine::Vec3 posStart{90, 0, 0};
    static constexpr float ArrowWagX = 95;
    static constexpr float ArrowWagSeconds = 0.5f;
    static constexpr int ArrowWags = 4;

    void Init(const MainTaskInfo& info, int index);
    // "num/max" and a wag of the arrow.
    void ChangeNum(int num);
    // "xmax".
    void ChangeNumNoNum();
    // Shows another row's icon and progress; this row is a copy inside a form.
    void InitView(const TaskView& other);
    void Click();

    int Index = -1;
    const MainTaskInfo& Info() const { return info; }
    std::string Icon() const;
    std::string NumShown() const;
    bool ArrowShown() const;

protected:
    void Awake() override;

private:
    // Binds the parts once; a row may be set up before it was ever shown.
    void Bind();
    void SetIcon(const std::string& sprite);

    Engine::Image* IconImage = nullptr;
    Engine::Text* NumText = nullptr;
    Engine::Transform* ArrowTrans = nullptr;
    MainTaskInfo info;
    int numMax = 0;
    bool bound = false;
};

}  // namespace Mossvale
