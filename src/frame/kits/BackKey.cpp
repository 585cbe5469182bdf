/*
 * Turns the Escape key into a click on the background button of the front form. Update waits for
 * the key to go down and passes the UI manager to Press, which walks the loaded forms, picks the
 * eligible one with the greatest depth and invokes its button's click handlers.
 */
#include "frame/kits/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Button.h"
#include "frame/kits/UGuiForm.h"
#include "tov/core/Game.h"
#include "tov/ui/UIManager.h"

namespace Mossvale {

namespace {

// The button a tap beside the form's panel presses, when the form has one.
Engine::Button* BackgroundButton(UGuiForm& form) {
    if (!form.ClickBgClose() || !form.GetGameObject().ActiveInHierarchy()) return nullptr;
    Engine::GameObject* panel = form.GetGameObject().Find("Panel");
    return panel ? panel->GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

bool BackKey::Press(TovFramework::UIManager& ui) {
    UGuiForm* top = nullptr;
    Engine::Button* topButton = nullptr;
    for (TovFramework::UIFormLogic* logic : ui.GetAllLoadedUIForms()) {
        auto* form = dynamic_cast<UGuiForm*>(logic);
        Engine::Button* button = form ? BackgroundButton(*form) : nullptr;
        // Forms without such a button never compete. With depths 100, 300 and 200, the 300 form
        // wins if it has a button, otherwise the 200 form; on equal depths the earlier one stays.
        if (!button || (top && form->Depth() <= top->Depth())) continue;
        top = form;
        topButton = button;
    }
    if (!topButton) return false;
    // A button that is not interactable still counts as found: nothing is clicked, the result is
    // true, and no form beneath is pressed instead.
    if (topButton->IsInteractable()) topButton->OnClick().Invoke();
    return true;
}

void BackKey::Update() {
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    if (!hub || !hub->App().GetInput().GetKeyDown(Engine::Key::Escape)) return;
    if (auto* ui = TovFramework::Game::UI) Press(*ui);
}

}  // namespace Mossvale
