// The save-server account: the stored user id and token, the download of the
// server's copy of the save at start-up, and the uploads. Until the servers
// are built the save server is the interface's base, which holds no copy.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/INetworkManager.h"
#include "services/ISaveServer.h"

namespace Engine { class PlayerPrefs; }

namespace Mossvale {

class NetworkManager : public Engine::Component, public INetworkManager {
public:
    void SetSaveServer(ISaveServer* server) { saveServer = server ? server : &baseServer; }

    // Reads the account from the player preferences.
    void Init(const Engine::PlayerPrefs& prefs);
    bool HasToken() const { return !userToken.empty(); }
    const std::string& UserId() const { return userId; }

    // Uploads when the player holds both a user id and a token (the servers
    // are not built: nothing is sent), then fires NetworkEventArgs (success,
    // no reward) on the game's event pool.
    void UploadDataDirect() override;

    // Fetches the server's copy and writes it over `settingsFile`; true once
    // it is there, false (local save kept) on any failure.
    void LoadGameData(const std::filesystem::path& settingsFile, std::function<void(bool success)> callback);

private:
    ISaveServer baseServer;
    ISaveServer* saveServer = &baseServer;
    std::string userId;
    std::string userToken;
    std::string appleUserId;
    int isShowLogin = 0;
};

}  // namespace Mossvale
