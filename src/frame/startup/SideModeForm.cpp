/*
 * Keeps hold of one form by its serial number. Open listens for the form's success event before
 * asking for it, the event stores the serial, and Form, MainBtnPos and Close all work from that
 * serial. A serial of 0 means that no form is known yet.
 */
#include "frame/startup/SideModeForm.h"

#include "engine/core/GameObject.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIExtension.h"
#include "tov/core/Game.h"
#include "tov/ui/UIFormEvents.h"
#include "tov/ui/UIManager.h"

namespace Mossvale {

using TovFramework::Game;

void SideModeForm::Open(UIFormId id, const void* owner, std::function<void(UGuiForm&)> opened) {
    // Drops the previous form and listener first, so there is at most one of each.
    Close(false);
    if (!Game::UI) return;
    if (Game::Event) {
        subscription = Game::Event->Subscribe<TovFramework::OpenUIFormSuccessEventArgs>(
            [this, owner, opened = std::move(opened)](const void*, TovFramework::OpenUIFormSuccessEventArgs& e) {
                const auto* from = std::any_cast<const void*>(&e.UserData);
                // The event is shared by all forms, so only those carrying this owner count, and
                // only if they are still there.
                if (!from || *from != owner || !Game::UI->HasUIForm(e.SerialId)) return;
                auto* form = dynamic_cast<UGuiForm*>(e.UIForm);
                if (!form) return;
                serial = e.SerialId;
                opened(*form);
            });
    }
    UIExtension::OpenUIForm(*Game::UI, id, owner);
}

void SideModeForm::Close(bool isShutdown) {
    if (subscription && Game::Event) {
        Game::Event->Unsubscribe(TovFramework::OpenUIFormSuccessEventArgs::EventId, subscription);
    }
    subscription = 0;
    // Form needs the serial, so it is cleared only afterwards.
    if (UGuiForm* form = Form()) form->Close(isShutdown);
    serial = 0;
}

UGuiForm* SideModeForm::Form() const {
    if (!serial || !Game::UI) return nullptr;
    return dynamic_cast<UGuiForm*>(Game::UI->GetUIForm(serial));
}

Engine::Vec3 SideModeForm::MainBtnPos() const {
    UGuiForm* form = Form();
    Engine::GameObject* button = form ? form->GetGameObject().Find("MainBtnTrans") : nullptr;
    return button ? button->GetTransform().Position() : Engine::Vec3{};
}

}  // namespace Mossvale
