// The form openings the wallet asks for: a form by id with its open argument,
// and a toast. The base opens them through the form kit on the registry's
// form manager, and opens nothing while there is none.
#pragma once
#include <any>
#include <functional>
#include <string>

#include "frame/kits/UIExtension.h"
#include "tov/core/Game.h"

namespace Mossvale {

class IUIExtension {
public:
    virtual ~IUIExtension() = default;

    virtual void OpenUIForm(int formId, std::any userData) {
        if (TovFramework::Game::UI) UIExtension::OpenUIForm(*TovFramework::Game::UI, formId, std::move(userData));
    }
    // A toast with the localised text of the key.
    virtual void OpenTipForm(const std::string& key) {
        if (TovFramework::Game::UI) UIExtension::OpenTipForm(*TovFramework::Game::UI, key);
    }
    // The dialogue that starts at talk row `talkId`; `endAction` runs when
    // it closes. Until the dialogue form exists the talk is skipped and the
    // end action runs at once.
    virtual void OpenTalkForm(int talkId, std::function<void()> endAction) {
        (void)talkId;
        if (endAction) endAction();
    }
};

}  // namespace Mossvale
