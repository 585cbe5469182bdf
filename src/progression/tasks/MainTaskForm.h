// The list of current main tasks (form 112), opened by a tap on a row of the
// main screen's task column: one item per row the column shows, with its
// description, rewards and find button. The close button or a tap beside
// the panel closes it.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class MainTaskItem;

class MainTaskForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    const std::vector<MainTaskItem*>& Items() const { return mainTaskItems; }

private:
    std::vector<MainTaskItem*> mainTaskItems;
    Engine::Image* HeadImage = nullptr;
};

}  // namespace Mossvale
