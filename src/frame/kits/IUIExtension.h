// The form openings the wallet and the board ask for: a form by id with its
// open argument, a toast and a dialogue. The base opens them through the form kit on the registry's
// form manager, and opens nothing while there is none.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>

#include "frame/kits/UIExtension.h"
#include "progression/TalkArgs.h"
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
    // it has ended. When no dialogue can be opened (no form manager, or one
    // is playing) the game goes on at once.
    virtual void OpenTalkForm(int talkId, std::function<void()> endAction) {
        TalkArgs talk = TalkArgs::Create(talkId, std::move(endAction));
        auto* ui = TovFramework::Game::UI;
        if (ui && UIExtension::OpenUIForm(*ui, UIFormId::TalkForm, talk)) return;
        if (talk.Callback) talk.Callback();
    }
};

}  // namespace Mossvale
