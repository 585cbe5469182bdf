/*
 * Lists the current main tasks by copying what the main screen's task column holds. OnInit
 * collects the item rows once, and OnOpen pairs them by position with the column's views. The list
 * is read only on opening, so it does not follow later changes in the column.
 */
#include "progression/tasks/MainTaskForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "progression/MainForm.h"
#include "progression/tasks/MainTaskItem.h"
#include "progression/tasks/TaskForms.h"
#include "progression/tasks/TaskView.h"
#include "progression/tasks/TaskViewController.h"
#include "tov/core/Game.h"

namespace Mossvale {

void MainTaskForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    if (Engine::GameObject* items = root.Find("Panel/Bg/Items")) items->GetComponentsInChildren(mainTaskItems, true);
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (mainTaskItems.empty()) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its task items.");
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    TaskForms::ShowHead(HeadImage);
}

void MainTaskForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    std::vector<TaskView*> views;
    auto* ui = TovFramework::Game::UI;
    // A null form, or one of another type, makes the cast give null. The view list then stays
    // empty and the items are hidden.
    const auto* screen = ui ? dynamic_cast<const MainForm*>(UIExtension::GetUIForm(*ui, UIFormId::MainForm)) : nullptr;
    if (screen && screen->MainTaskView) views = screen->MainTaskView->GetAllView();
    for (size_t j = 0; j < mainTaskItems.size(); ++j) {
        MainTaskItem* item = mainTaskItems[j];
        // With three views and five items, items 0 to 2 are filled and items 3 and 4 hidden. Views
        // beyond the last item are left out.
        const bool shown = j < views.size();
        item->GetGameObject().SetActive(shown);
        if (shown) item->Init(*this, *views[j]);
    }
}

void MainTaskForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
