// The save-server account: the server user id and token kept in the player
// preferences, the login to the save server after every successful platform
// sign-in (which decides whether the device's save or the server's copy
// wins), the uploads of the whole settings file, the download the preload
// asks for, and the restore that replaces the save and restarts the game.
//
// Its scene record sets the server's base address "HOST" (an HTTPS address
// ending in "/"; empty: no server, nothing is sent), the pinned key
// "PUB_KEY" (see MyCertificateHandler; empty: the chain and host checks
// alone) and "restart", the root object shown while the game restarts.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/HttpRequest.h"
#include "services/INetworkManager.h"
#include "tov/core/EventPool.h"

namespace Engine { class Application; }
namespace TovFramework { class LoginEventArgs; }

namespace Mossvale {

class IEventSDKController;

class NetworkManager : public Engine::Component, public INetworkManager {
public:
    static constexpr const char* SettingFileName = "TovFrameworkSetting.dat";
    static constexpr const char* UserIdKey = "UserID";
    static constexpr const char* UserTokenKey = "UserToken";
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* IsShowLoginKey = "IsShowLogin";
    static constexpr int ShowLoginAreas = 4;

    explicit NetworkManager(Engine::Application& app);

    void Configure(const nlohmann::json& fields) override;
    const std::string& HOST() const { return host; }
    const std::string& PUB_KEY() const { return pubKey; }

    // Subscribes to the platform's sign-in results and reads the account.
    void Init();
    // A successful sign-in starts a login with its token; a failed one is not ours.
    void LoginEvent(const void* sender, TovFramework::LoginEventArgs& e);

    bool HasUserId() const { return !userId.empty(); }
    bool HasToken() const { return !userToken.empty(); }
    const std::string& UserId() const { return userId; }
    const std::string& UserToken() const { return userToken; }
    const std::string& AppleId() const { return appleId; }
    // The login reminder: not shown yet, four areas open and no account.
    bool CanShowLogin() const;
    void ShowLogin();
    void SetAppleId(const std::string& id);
    void SetUserInfo(const std::string& id, const std::string& token);
    std::string HOSTString(const std::string& name) const { return host + name; }

    // Sends the settings file when a token is stored; nothing reports back.
    void UploadData() override;
    // Sends it when an id and a token are stored, then fires NetworkEventArgs
    // with the upload's outcome (false at once when nothing can be sent).
    void UploadDataDirect() override;
    // Fetches the server's copy: true once a save was written over the
    // settings file or the server had none; false, the file untouched, on
    // any failure or when the copy is not a save.
    void LoadGameData(std::function<void(bool success)> callback);

    // Takes the held server save (nothing fills it) and restarts.
    void RestartGame();
    // Clears every setting and restarts; nothing in the game calls it.
    void DeleteRestartGame();
    void ShowRestart();

    static bool IsSuc(const std::optional<std::string>& errorno);
    // Checks the bytes as a save and writes them over the settings file
    // through a temporary file; the reason when refused or not written.
    std::string SaveFile(const std::string& bytes);
    std::optional<std::string> GetFileData() const;
    std::filesystem::path SettingFile() const;
    // The current player record's Level x 10,000,000 + Exp.
    static std::int32_t ProgressScore();

protected:
    void Start() override;

private:
    struct Answer {
        bool done = false;
        Engine::HttpResponse response;
    };

    Engine::Routine Login(std::string signInToken);
    Engine::Routine Upload(bool direct);
    Engine::Routine Download(std::function<void(bool)> callback);
    void LoginFailed(const std::string& text, const std::vector<std::string>& secrets);
    void Restore(const std::string& body, const std::string& id, const std::string& token, std::int32_t exp,
                 const std::string& signInToken);
    void Reload();

    // Why no request can be sent now; empty when one can.
    std::string Unsendable() const;
    std::shared_ptr<Answer> Send(Engine::HttpRequest request) const;
    // The text cut before any token or id it holds (the stored ones and `more`).
    std::string Cut(const std::string& text, std::vector<std::string> more = {}) const;
    void FireNetwork(bool suc, bool reward);
    void SavePrefs();
    IEventSDKController& Analytics() const;

    Engine::Application& app;
    std::string host;
    std::string pubKey;
    std::string restartObject = "Restart";
    std::string pin;
    std::string configError;  // a setting that keeps every request from leaving

    std::string userId;
    std::string userToken;
    std::string appleId;
    int isShowLogin = 0;
    std::string loadBackData;
    TovFramework::EventSubscription loginSubscription = 0;
};

}  // namespace Mossvale
