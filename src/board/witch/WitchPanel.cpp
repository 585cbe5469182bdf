/*
 * Binds the template's children once in Awake and afterwards only writes to them. The witch calls
 * Init whenever her numbers change and ShowDialog with a dictionary key when she speaks. A part
 * that was not found stays null and is skipped, so an incomplete template still shows the rest.
 */
#include "board/witch/WitchPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UGuiForm.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"

namespace Mossvale {

namespace {

// Gives null both for a missing child and for a child without the wanted component.
template <class T>
T* Part(Engine::GameObject& root, const char* path) {
    Engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void WitchPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    ProgressImage = Part<Engine::Image>(root, "ProgressImage");
    HpText = Part<Engine::Text>(root, "HpText");
    LevelText = Part<Engine::Text>(root, "LevelText");
    DialogObject = root.Find("DialogObject");
    DialogText = Part<Engine::Text>(root, "DialogObject/DialogText");
}

void WitchPanel::Start() {
    // With no main font set, the texts keep the fonts of their template.
    if (UGuiForm::MainFont().empty()) return;
    std::vector<Engine::Text*> texts;
    GetGameObject().GetComponentsInChildren(texts, true);
    for (Engine::Text* text : texts) text->SetFont(UGuiForm::MainFont());
}

void WitchPanel::Init(int curHp, int MaxHp, int level) {
    if (LevelText) LevelText->SetText(std::to_string(level));
    // The cast comes before the division, so 30 of 120 fills 0.25 and not 0; a maximum of 0 gives
    // an empty bar.
    if (ProgressImage) ProgressImage->SetFillAmount(MaxHp > 0 ? static_cast<float>(curHp) / MaxHp : 0.0f);
    if (HpText) HpText->SetText(std::to_string(curHp) + "/" + std::to_string(MaxHp));
    // New numbers also close an open bubble.
    HideDialog();
}

void WitchPanel::ShowDialog(const std::string& text) {
    auto* dictionary = TovFramework::Game::Localization;
    // Without a dictionary the key itself is shown.
    if (DialogText) DialogText->SetText(dictionary ? dictionary->GetString(text) : text);
    if (DialogObject) DialogObject->SetActive(true);
}

void WitchPanel::HideDialog() {
    if (DialogObject) DialogObject->SetActive(false);
}

std::string WitchPanel::HpShown() const { return HpText ? HpText->GetText() : std::string(); }

bool WitchPanel::DialogShown() const { return DialogObject && DialogObject->ActiveSelf(); }

}  // namespace Mossvale
