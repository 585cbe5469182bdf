/*
 * Asks the player which save to go on with. Opening the form wires its two buttons and shows the
 * level taken from the opener's number, then each button passes the choice to the network manager.
 * Every global is checked first, so a missing service turns that part into a no-op.
 */
#include "frame/startup/ProgressForm.h"

#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/kits/SoundExtension.h"
#include "frame/kits/SoundID.h"
#include "services/NetworkManager.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;

void ProgressForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The form can be opened more than once, and a second set of listeners would run each click
    // twice.
    if (!bound) {
        bound = true;
        Bind("Bg/OkBtn", &ProgressForm::OkBtnClick);
        Bind("Bg/CloseBtn", &ProgressForm::CloseBtnClick);
    }
    // The cast matches the exact type: an opener that passes any other integer type gets the error
    // below.
    const auto* value = std::any_cast<std::int32_t>(&userData);
    if (!value) {
        Engine::Log::Error("ProgressForm opened without its level number; the level stays blank.");
        return;
    }
    auto* levelObject = GetGameObject().Find("Bg/LevelText");
    auto* LevelText = levelObject ? levelObject->GetComponent<Engine::Text>() : nullptr;
    // Integer division drops the lower seven digits, so 120000345 shows as 12.
    if (LevelText) LevelText->SetText(std::to_string(*value / 10000000));
}

void ProgressForm::Bind(const char* path, void (ProgressForm::*action)()) {
    auto* object = GetGameObject().Find(path);
    auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    if (button) button->OnClick().AddListener([this, action] { (this->*action)(); });
}

void ProgressForm::OkBtnClick() {
    if (auto* network = Mossvale::Mossvale::NetworkManager) network->RestartGame();
}

void ProgressForm::CloseBtnClick() {
    if (Game::Sound) SoundExtension::PlayUISound(*Game::Sound, SoundID::UI_Close);
    Close();
    if (auto* network = Mossvale::Mossvale::NetworkManager) network->UploadDataDirect();
}

}  // namespace Mossvale
