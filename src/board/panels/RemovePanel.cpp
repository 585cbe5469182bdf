/*
 * Shows a price and a sell button whose click runs the wired action, and closes itself once its
 * owner is gone.
 */
#include "board/panels/RemovePanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Mossvale {

void RemovePanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    SellText = WuiParts::Get<Engine::Text>(root, "SellObject/SellText");
    WuiParts::OnClick(root, "SellObject", [this] { CutBtnClick(); });
}

void RemovePanel::Update() {
    // An Owner that was never set also reads as gone, so it must be set before the first Update.
    // Closing this way doesn't run CutAction.
    if (!Owner.Get()) GetGameObject().SetActive(false);
}

void RemovePanel::Show(int num) {
    if (NumText) NumText->SetText(std::to_string(num));
    if (SellText) SellText->SetText(WuiParts::Localised("Sell"));
}

std::string RemovePanel::NumShown() const { return NumText ? NumText->GetText() : std::string(); }

std::string RemovePanel::SellShown() const { return SellText ? SellText->GetText() : std::string(); }

}  // namespace Mossvale
