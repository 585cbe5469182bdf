/*
 * Prepares a form, fades it in and out, and keeps its canvases in sorting order. OnInit finds or
 * adds the canvas and canvas group that the other methods work on, then fits the form to its
 * parent, translates its texts and sets up the tap to close. OnOpen and OnResume both fade in;
 * Close either closes at once or starts a routine that fades out first. A new fade stops the
 * running routines before it starts, so two fades don't fight over one alpha.
 */
#include "frame/kits/UGuiForm.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/ui/UIManager.h"

namespace Mossvale {

using TovFramework::Game;

int UGuiForm::Depth() const { return m_CachedCanvas ? m_CachedCanvas->SortingOrder() : 0; }

Engine::Camera* UGuiForm::UICamera() const { return m_CachedCanvas ? m_CachedCanvas->WorldCamera() : nullptr; }

void UGuiForm::SetMainFont(const std::string& font) {
    if (font.empty()) return;
    s_MainFont = font;
}

void UGuiForm::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    openFade = ReadBool(fields, "openFade", openFade);
    canClose = ReadBool(fields, "canClose", canClose);
}

void UGuiForm::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    auto& object = GetGameObject();
    m_CachedCanvas = object.GetComponent<Engine::Canvas>();
    if (!m_CachedCanvas) m_CachedCanvas = object.AddComponent<Engine::Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    // Kept before OnDepthChanged adds the group and form offsets, so the canvas's own order stays
    // known.
    originalDepth = m_CachedCanvas->SortingOrder();

    m_CanvasGroup = object.GetComponent<Engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = object.AddComponent<Engine::CanvasGroup>();
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    if (!object.GetComponent<Engine::GraphicRaycaster>()) object.AddComponent<Engine::GraphicRaycaster>();

    LocalizeTexts();
    StretchPanel();
    if (ClickBgClose()) AddBackgroundClose();
}

void UGuiForm::LocalizeTexts() {
    std::vector<Engine::Text*> texts;
    GetGameObject().GetComponentsInChildren(texts, true);
    const auto* localization = Game::Localization;
    for (auto* text : texts) {
        if (!s_MainFont.empty()) text->SetFont(s_MainFont);
        // The text already in the form is the lookup key, so this is meant for one run per form: a
        // second would look up the translated text.
        if (!text->GetText().empty() && localization) text->SetText(localization->GetString(text->GetText()));
    }
}

void UGuiForm::StretchPanel() {
    // The panel reaches past the form at top and bottom so tall screens
    // show no edge behind a sliding panel.
    auto* panel = GetGameObject().Find("Panel");
    if (!panel) return;
    auto& rect = Engine::RectTransform::Of(*panel);
    // With anchors stretched from top to bottom, a parent 1920 high gives a panel 2320 high.
    rect.SetOffsetMin({0, -200});
    rect.SetOffsetMax({0, 200});
}

void UGuiForm::AddBackgroundClose() {
    auto* panel = GetGameObject().Find("Panel");
    auto* bg = GetGameObject().Find("Panel/Bg");
    if (!panel || !bg) return;
    auto* panelButton = panel->GetComponent<Engine::Button>();
    if (!panelButton) panelButton = panel->AddComponent<Engine::Button>();
    panelButton->OnClick().AddListener([this] {
        // Read at the time of the tap, so a form can still change canClose after OnInit.
        if (canClose) Close(true);
    });
    // A tap on the panel's own face lands here and goes no further.
    auto* bgButton = bg->GetComponent<Engine::Button>();
    if (!bgButton) bgButton = bg->AddComponent<Engine::Button>();
    bgButton->SetTransition(Engine::Selectable::Transition::None);
}

void UGuiForm::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    FadeIn();
}

void UGuiForm::OnResume() {
    UIFormLogic::OnResume();
    FadeIn();
}

void UGuiForm::FadeIn() {
    if (!m_CanvasGroup) return;
    if (!openFade) {
        m_CanvasGroup->SetAlpha(1);
        return;
    }
    StopAllRoutines();
    m_CanvasGroup->SetAlpha(0);
    StartRoutine(UIExtension::FadeToAlpha(*m_CanvasGroup, 1, FadeTime));
}

void UGuiForm::Close(bool ignoreFade) {
    StopAllRoutines();
    if (ignoreFade || !m_CanvasGroup) {
        if (Game::UI) Game::UI->CloseUIForm(this);
        else Engine::Log::Warning("Form '" + UIFormAssetName() + "' not closed: no form manager.");
        return;
    }
    StartRoutine(FadeOutAndClose());
}

Engine::Routine UGuiForm::FadeOutAndClose() {
    auto& scheduler = GetWorld().Scheduler();
    // The fade runs as a routine of its own; this one waits for it to end and only then closes the
    // form. A StopAllRoutines in between cancels the close as well as the fade.
    const auto fade = StartRoutine(UIExtension::FadeToAlpha(*m_CanvasGroup, 0, FadeTime));
    co_await Engine::WaitUntil([&scheduler, fade] { return !scheduler.IsRunning(fade); });
    if (Game::UI) Game::UI->CloseUIForm(this);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Read before the loop, which also changes the form's own canvas.
    const int oldDepth = Depth();
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    std::vector<Engine::Canvas*> canvases;
    GetGameObject().GetComponentsInChildren(canvases, true);
    // Group depth 2 and form depth 3 with an original order of 0 give 20300. A child canvas 5
    // above the form keeps that gap: 20305, then 20105 once the form moves to depth 1. The 10000
    // equals UGuiGroupHelper::DepthFactor, so the two must change together.
    const int base = uiGroupDepth * 10000 + depthInUIGroup * DepthFactor + originalDepth;
    for (auto* canvas : canvases) canvas->SetSortingOrder(base + canvas->SortingOrder() - oldDepth);
}

}  // namespace Mossvale
