/*
 * Wires button taps and looks up display texts, passing quietly over a missing button or
 * dictionary.
 */
#include "board/panels/WuiParts.h"

#include "engine/ui/Button.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"

namespace Mossvale {

void WuiParts::OnClick(const Engine::GameObject& root, std::string_view path, std::function<void()> action) {
    // A path without a button drops the action, and the caller gets no sign of it.
    if (auto* button = Get<Engine::Button>(root, path)) button->OnClick().AddListener(std::move(action));
}

std::string WuiParts::Localised(const std::string& key) {
    const auto* dictionary = TovFramework::Game::Localization;
    return dictionary ? dictionary->GetString(key) : key;
}

}  // namespace Mossvale
