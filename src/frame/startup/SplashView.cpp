/*
 * Runs the first screen through its child objects, which are looked up by path on every use, so a
 * missing child disables its feature and nothing more. Start wires the buttons and hides the
 * texts, Localize translates and reveals them, and ShowError can put up a message even before
 * that. The privacy consent has no variable of its own: the tick image's active flag is the state.
 */
#include "frame/startup/SplashView.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

using TovFramework::Game;

// Each field falls back to its present value, so a template lists only the paths and sprites that
// differ from the defaults.
void SplashView::Configure(const nlohmann::json& fields) {
    selectImagePath = fields.value("selectImage", selectImagePath);
    selectBtnPath = fields.value("selectButton", selectBtnPath);
    realNameBtnPath = fields.value("realNameButton", realNameBtnPath);
    tipObjectPath = fields.value("tip", tipObjectPath);
    errorPath = fields.value("error", errorPath);
    progressImagePath = fields.value("progressImage", progressImagePath);
    RealNameSprite = fields.value("realNameSprite", RealNameSprite);
    LoginSprite = fields.value("loginSprite", LoginSprite);
}

// Has to run before Localize, which switches back on the texts that are turned off at the end
// here.
void SplashView::Start() {
    // A template's "type" names the component, so the bar's fill is set here.
    if (auto* bar = Child(progressImagePath)) {
        if (auto* image = bar->GetComponent<Engine::Image>()) {
            image->SetType(Engine::Image::Type::Filled);
            image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
        }
    }
    Bind(selectBtnPath, &SplashView::SelectBtnClick);
    Bind("Policies/User", &SplashView::UserBtnClick);
    Bind("Policies/Privacy", &SplashView::YingBtnClick);
    Bind("Policies/Child", &SplashView::ChildBtnClick);
    Bind("Policies/Age", &SplashView::AgeBtnClick);
    // The texts hold dictionary keys until Localize; they stay hidden so the
    // first frames do not show the keys themselves.
    std::vector<Engine::Text*> texts;
    GetGameObject().GetComponentsInChildren(texts);
    for (auto* text : texts) text->SetEnabled(false);
}

Engine::GameObject* SplashView::Child(const std::string& path) const { return GetGameObject().Find(path); }

void SplashView::Bind(const std::string& path, void (SplashView::*action)()) {
    auto* object = Child(path);
    auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    if (button) button->OnClick().AddListener([this, action] { (this->*action)(); });
}

Engine::Button* SplashView::RealNameBtn() const {
    auto* object = Child(realNameBtnPath);
    return object ? object->GetComponent<Engine::Button>() : nullptr;
}

// A splash without a tick image counts as not ticked.
bool SplashView::IsTicked() const {
    const auto* tick = SelectImage();
    return tick && tick->ActiveSelf();
}

// Picks the sprite once, at the time of the call, so it has to be called after both the channel
// type and the sprite names are set.
void SplashView::SetChannel() {
    auto* object = Child(realNameBtnPath);
    auto* image = object ? object->GetComponent<Engine::Image>() : nullptr;
    if (image) image->SetSprite(GameConstant::ChannelType == "channel" ? LoginSprite : RealNameSprite);
}

// Turning this on also forces the tick on, and SelectBtnClick then refuses to take it off. Turning
// it off leaves the tick as it is. Neither writes the stored preference.
void SplashView::SetRealName(bool v) {
    isRealName = v;
    if (v && SelectImage()) SelectImage()->SetActive(true);
}

void SplashView::SelectBtnClick() {
    auto* tick = SelectImage();
    if (isRealName || !tick) return;
    const bool ticked = !tick->ActiveSelf();
    tick->SetActive(ticked);
    // The choice is saved at once, so it survives a quit during loading. Without a presentation
    // the tick still changes on screen but is not stored.
    if (auto* presentation = Engine::Presentation::Of(GetWorld())) {
        auto& prefs = presentation->App().Prefs();
        prefs.SetInt(PrivacyKey, ticked ? 1 : 0);
        prefs.Save();
    }
    // The tip asks for the tick, so it goes away once that is given. Unticking does not bring it
    // back.
    if (ticked && TipObject()) TipObject()->SetActive(false);
}

void SplashView::ShowTip() {
    if (auto* tip = TipObject()) tip->SetActive(true);
}

void SplashView::ShowError(const std::string& detail) {
    auto* error = Child(errorPath);
    if (!error) return;
    // The built-in English line covers a failure that happens before the dictionary is loaded.
    std::string text = "Mossvale could not start: a game file is missing or damaged.";
    if (Game::Localization && Game::Localization->HasRawString("Splash.LoadFailed")) {
        text = Game::Localization->GetString("Splash.LoadFailed");
    }
    std::vector<Engine::Text*> texts;
    error->GetComponentsInChildren(texts);
    if (!texts.empty()) {
        texts.front()->SetText(text + "\n" + detail);
        // Start disabled the texts and Localize may not have run yet, so the line has to be
        // enabled here to be seen.
        texts.front()->SetEnabled(true);
    }
    error->SetActive(true);
}

void SplashView::Localize() {
    std::vector<Engine::Text*> texts;
    GetGameObject().GetComponentsInChildren(texts);
    for (auto* text : texts) {
        // Texts that are not dictionary keys are left as written, but are still made visible
        // below.
        if (Game::Localization && Game::Localization->HasRawString(text->GetText())) {
            text->SetText(Game::Localization->GetString(text->GetText()));
        }
        text->SetEnabled(true);
    }
}

// The four policy buttons differ only in the number they pass on, and without the SDK component a
// click does nothing.
void SplashView::UserBtnClick() { if (Game::SDK) Game::SDK->ShowPrivacy(1); }
void SplashView::YingBtnClick() { if (Game::SDK) Game::SDK->ShowPrivacy(2); }
void SplashView::ChildBtnClick() { if (Game::SDK) Game::SDK->ShowPrivacy(3); }
void SplashView::AgeBtnClick() { if (Game::SDK) Game::SDK->ShowPrivacy(4); }

}  // namespace Mossvale
