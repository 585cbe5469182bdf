#include "services/NetworkManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "services/NetworkEventArgs.h"
#include "tov/core/Game.h"

namespace Mossvale {

void NetworkManager::Init(const Engine::PlayerPrefs& prefs) {
    userId = prefs.GetString("UserID");
    userToken = prefs.GetString("UserToken");
    appleUserId = prefs.GetString("AppleUserId");
    isShowLogin = prefs.GetInt("IsShowLogin");
}

void NetworkManager::UploadDataDirect() {
    if (!userId.empty() && !userToken.empty()) UploadData();
    if (auto* events = TovFramework::Game::Event) events->Fire(this, NetworkEventArgs::Create(*events, true, false));
}

void NetworkManager::LoadGameData(const std::filesystem::path& settingsFile, std::function<void(bool)> callback) {
    saveServer->Download(userToken, [settingsFile, callback = std::move(callback)](std::optional<std::string> body) {
        if (!body || body->empty()) {
            callback(false);
            return;
        }
        if (!Engine::Files::WriteAll(settingsFile, *body)) {
            Engine::Log::Warning("Save-server copy not written to '" + settingsFile.string() + "'; the local save stays.");
            callback(false);
            return;
        }
        callback(true);
    });
}

}  // namespace Mossvale
