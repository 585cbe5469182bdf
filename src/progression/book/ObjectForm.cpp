/*
 * Links the tab group to the book's waiting rewards. Each opening sets the dots from the book's
 * counts and picks the tab to show; from then until closing, an event can switch single dots.
 * Tabs, counts and the event's index share one order, so the tabs in the layout must stand in the
 * order of the categories.
 */
#include "progression/book/ObjectForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "progression/ObjectManager.h"
#include "progression/ObjectTipEventArgs.h"
#include "progression/book/ObjectAnimalContext.h"
#include "progression/book/ObjectTab.h"
#include "progression/tasks/TaskForms.h"
#include "tov/core/Game.h"
#include "tov/ui/UITabManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ObjectForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    tabManager = WuiParts::Get<TovFramework::UITabManager>(root, "Panel/Bg");
    animalContext = WuiParts::Get<ObjectAnimalContext>(root, "Panel/Bg/Pages/Animals");
    if (Engine::GameObject* row = root.Find("Panel/Bg/Tabs")) row->GetComponentsInChildren(tabs, true);
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (!tabManager || tabs.size() != ObjectManager::CategoryNum) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its tab group or some of its five tabs.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    TaskForms::ShowHead(HeadImage);
}

void ObjectForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // A tipSub of 0 means not subscribed, so opening again without a close in between adds no
    // second handler.
    if (auto* events = TovFramework::Game::Event; events && !tipSub) {
        tipSub = events->Subscribe<ObjectTipEventArgs>([this](const void*, ObjectTipEventArgs& e) {
            // The index comes with the event and the layout may hold fewer tabs than categories,
            // so it is checked before use.
            if (e.Index >= 0 && e.Index < static_cast<int>(tabs.size())) tabs[static_cast<size_t>(e.Index)]->ShowTip(e.Show);
        });
    }
    const ObjectManager* book = Mossvale::ObjectManager;
    int first = 0;
    bool found = false;
    // Runs on after the first find because the later dots need setting too. Counts of 0, 0, 2, 1,
    // 0 put dots on tabs 2 and 3 and open tab 2; with no book, no dot shows and tab 0 opens.
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool waiting = book && i < book->RewardNumList().size() && book->RewardNumList()[i] > 0;
        tabs[i]->ShowTip(waiting);
        if (waiting && !found) {
            first = static_cast<int>(i);
            found = true;
        }
    }
    if (!tabManager) return;
    tabManager->Open();
    tabManager->Show(first);
}

// The handler holds a pointer to this form, so it is removed at closing; clearing tipSub lets the
// next opening subscribe again.
void ObjectForm::OnClose(bool isShutdown, const std::any& userData) {
    if (auto* events = TovFramework::Game::Event; events && tipSub) {
        events->Unsubscribe(ObjectTipEventArgs::EventId, tipSub);
    }
    tipSub = 0;
    if (tabManager) tabManager->Close();
    UGuiForm::OnClose(isShutdown, userData);
}

void ObjectForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
