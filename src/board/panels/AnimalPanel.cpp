/*
 * Finds its text part on waking and writes the localised line for a key into it; without that
 * part, showing does nothing and reading gives an empty string.
 */
#include "board/panels/AnimalPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Mossvale {

void AnimalPanel::Awake() { DialogText = WuiParts::Get<Engine::Text>(GetGameObject(), "DialogText"); }

void AnimalPanel::ShowDialog(const std::string& key) {
    if (DialogText) DialogText->SetText(WuiParts::Localised(key));
}

std::string AnimalPanel::DialogShown() const { return DialogText ? DialogText->GetText() : std::string(); }

}  // namespace Mossvale
