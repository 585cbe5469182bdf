/*
 * Keeps the save-server account and moves the settings file to and from the server. Configure
 * settles the host, the pin and any configuration error, and Init loads the stored account and
 * listens for sign-ins. Uploads and downloads run as routines: they ask Unsendable, hand a request
 * to Send and wait on a shared Answer that the response callback fills. Their failure texts go
 * through Cut before they are logged or tracked, which keeps ids and tokens out. A restart goes
 * through Reload first, so that the file on disk wins over the records in memory.
 */
#include "services/NetworkManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "frame/player/UserInfo.h"
#include "services/EventSDKController.h"
#include "services/MyCertificateHandler.h"
#include "services/NetworkEventArgs.h"
#include "services/SaveServerProtocol.h"
#include "tov/core/BaseComponent.h"
#include "tov/core/Game.h"
#include "tov/core/WebRequestManager.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/LoginEventArgs.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using Engine::Log;
using TovFramework::Game;

NetworkManager::NetworkManager(Engine::Application& app_) : app(app_) {}

void NetworkManager::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    host = ReadString(fields, "HOST", host);
    pubKey = ReadString(fields, "PUB_KEY", pubKey);
    restartObject = ReadString(fields, "restart", restartObject);
    // Cleared first, so that a second call does not inherit the error or the pin of an earlier
    // one.
    configError.clear();
    pin.clear();
    if (!host.empty() && !host.starts_with("https://")) {
        configError = "the save server's address is not an HTTPS address";
        Log::Error("Setting HOST '" + host + "' is not an HTTPS address; every save-server request fails unsent.");
        return;
    }
    std::string error;
    if (auto made = MyCertificateHandler::PinOf(pubKey, error)) {
        pin = std::move(*made);
    } else {
        // The error must be set along with the empty pin: without it requests would leave with no
        // pinned key at all, although one was configured.
        configError = "the save server's pinned key is malformed";
        Log::Error("Setting PUB_KEY " + error + "; every save-server request fails unsent.");
    }
}

void NetworkManager::Start() {
    // Hidden until ShowRestart turns it on. A scene without the object is accepted here.
    if (auto* overlay = GetWorld().Find(restartObject)) overlay->SetActive(false);
}

void NetworkManager::Init() {
    const Engine::PlayerPrefs& prefs = app.Prefs();
    userId = prefs.GetString(UserIdKey);
    userToken = prefs.GetString(UserTokenKey);
    appleId = prefs.GetString(AppleUserIdKey);
    isShowLogin = prefs.GetInt(IsShowLoginKey);
    auto* events = Game::Event;
    // Init may run again: the account is read afresh, but a subscription that is still registered
    // is kept, since a second one would start two logins for one sign-in.
    if (!events || (loginSubscription && events->Check(TovFramework::LoginEventArgs::EventId, loginSubscription))) return;
    loginSubscription = events->Subscribe<TovFramework::LoginEventArgs>(
        [this](const void* sender, TovFramework::LoginEventArgs& e) { LoginEvent(sender, e); });
}

void NetworkManager::LoginEvent(const void*, TovFramework::LoginEventArgs& e) {
    // Login takes its token by value, so the routine owns a copy that outlasts the event object.
    if (e.Suc) StartRoutine(Login(e.Info));
}

bool NetworkManager::CanShowLogin() const {
    return isShowLogin == 0 && UserInfo::CurMapInfo().UnlockTile >= ShowLoginAreas && userId.empty();
}

void NetworkManager::ShowLogin() {
    // The member makes CanShowLogin false at once, the preference keeps it false in later runs.
    isShowLogin = 1;
    app.Prefs().SetInt(IsShowLoginKey, 1);
    SavePrefs();
}

void NetworkManager::SetAppleId(const std::string& id) {
    appleId = id;
    app.Prefs().SetString(AppleUserIdKey, id);
    SavePrefs();
}

void NetworkManager::SetUserInfo(const std::string& id, const std::string& token) {
    // The members change before the preferences are written, so an UploadData called right
    // afterwards uses the new token even when the save to disk fails.
    userId = id;
    userToken = token;
    app.Prefs().SetString(UserIdKey, id);
    app.Prefs().SetString(UserTokenKey, token);
    SavePrefs();
}

void NetworkManager::SavePrefs() {
    // A failed write is only logged. The values stay in memory and serve for the rest of this run.
    if (!app.Prefs().Save()) Log::Error("The account preferences could not be written to " + app.Prefs().File().string() + ".");
}

// ---- Uploads and the download ----

void NetworkManager::UploadData() {
    if (!userToken.empty()) StartRoutine(Upload(false));
}

void NetworkManager::UploadDataDirect() {
    if (userId.empty() || userToken.empty()) {
        FireNetwork(false, false);
        return;
    }
    StartRoutine(Upload(true));
}

Engine::Routine NetworkManager::Upload(bool direct) {
    // The file is read before the wait, so whatever is written to it during the request is left
    // for the next upload. A missing host or an unreadable file ends the routine before its first
    // analytics call.
    auto bytes = host.empty() ? std::nullopt : GetFileData();
    if (!bytes) {
        if (direct) FireNetwork(false, false);
        co_return;
    }
    Analytics().UploadData(1, "");
    std::string failure = Unsendable();
    // When nothing can be sent, the reason skips the request and joins the same failure path as a
    // refused answer.
    if (failure.empty()) {
        auto answer = Send(SaveServerProtocol::Save(HOSTString("save"), userToken, ProgressScore(), std::move(*bytes)));
        // The condition holds its own share of the answer, as does the callback in Send, so the
        // object lives until both are done with it.
        auto arrived = Engine::WaitUntil([answer] { return answer->done; });
        co_await arrived;
        failure = SaveServerProtocol::Failure(answer->response);
    }
    if (!failure.empty()) {
        failure = Cut(failure);
        Log::Warning("Save-server upload failed (" + failure + "); the next upload sends the newer file.");
        Analytics().UploadData(3, failure);
    } else {
        Analytics().UploadData(2, "");
    }
    if (direct) FireNetwork(failure.empty(), false);
}

// Without a host the callback runs before this method returns and no analytics are sent. Otherwise
// Download calls it once, on whichever path it ends.
void NetworkManager::LoadGameData(std::function<void(bool)> callback) {
    if (host.empty()) {
        callback(false);
        return;
    }
    StartRoutine(Download(std::move(callback)));
}

Engine::Routine NetworkManager::Download(std::function<void(bool)> callback) {
    Analytics().RecoverData(1, "");
    std::string failure = Unsendable();
    if (failure.empty()) {
        auto answer = Send(SaveServerProtocol::Get(HOSTString("get"), userToken));
        auto arrived = Engine::WaitUntil([answer] { return answer->done; });
        co_await arrived;
        failure = SaveServerProtocol::Failure(answer->response);
        // SaveFile's reason becomes the failure, so a refused or unwritten copy ends the same way
        // as a network error.
        if (failure.empty() && !answer->response.body.empty()) failure = SaveFile(answer->response.body);
    }
    if (!failure.empty()) {
        failure = Cut(failure);
        Log::Warning("Save-server copy not taken (" + failure + "); the save on this device stays.");
        Analytics().RecoverData(3, failure);
        callback(false);
        co_return;
    }
    Analytics().RecoverData(2, "");
    callback(true);
}

// Must be asked before Send, which uses Game::WebRequest without a null check of its own. The
// configuration error comes before the service check, so it is the reason given when both apply.
std::string NetworkManager::Unsendable() const {
    if (host.empty()) return "no save server is set";
    if (!configError.empty()) return configError;
    if (!Game::WebRequest) return "no web-request service";
    return {};
}

std::shared_ptr<NetworkManager::Answer> NetworkManager::Send(Engine::HttpRequest request) const {
    // The pin is put on here and nowhere else, so a new kind of request has to go through Send to
    // carry it.
    MyCertificateHandler(pin).Apply(request);
    auto answer = std::make_shared<Answer>();
    Game::WebRequest->Send(std::move(request), [answer](const Engine::HttpResponse& response) {
        // The response is stored before the flag is set, because the waiting routine reads it once
        // `done` is true.
        answer->response = response;
        answer->done = true;
    });
    return answer;
}

// ---- The settings file and the restart ----

bool NetworkManager::IsSuc(const std::optional<std::string>& errorno) { return SaveServerProtocol::IsSuc(errorno); }

std::filesystem::path NetworkManager::SettingFile() const { return app.DataFolder() / SettingFileName; }

std::optional<std::string> NetworkManager::GetFileData() const { return Engine::Files::ReadAll(SettingFile()); }

std::string NetworkManager::SaveFile(const std::string& bytes) {
    if (auto refused = SaveServerProtocol::CheckSave(bytes); !refused.empty()) return refused;
    if (!Engine::Files::WriteAll(SettingFile(), bytes, true)) {
        Log::Error("The server's save could not be written to " + SettingFile().string() + "; the file is kept.");
        return "the settings file could not be written";
    }
    return {};
}

// The level outweighs the experience: level 3 with 250 Exp scores 30,000,250, more than level 2
// with any Exp below 10,000,000. Login compares this score with the server's.
std::int32_t NetworkManager::ProgressScore() {
    const UserData& user = UserInfo::CurUser();
    return SaveServerProtocol::ProgressScore(user.Level, user.Exp);
}

// The store takes the file as it is now and keeps it so: the old run's
// records, still in memory, must not be written over it on the way out.
void NetworkManager::Reload() {
    if (!Game::Setting) return;
    Game::Setting->Load();
    Game::Setting->Freeze();
}

void NetworkManager::ShowRestart() {
    if (auto* overlay = GetWorld().Find(restartObject)) {
        std::vector<Engine::Text*> texts;
        overlay->GetComponentsInChildren(texts);
        for (auto* text : texts) {
            // The text a label shows serves as its localization key. A label whose text is no
            // known key stays as it is.
            if (Game::Localization && Game::Localization->HasRawString(text->GetText())) {
                text->SetText(Game::Localization->GetString(text->GetText()));
            }
        }
        // Shown only after the texts are replaced, so that the raw keys do not appear.
        overlay->SetActive(true);
    } else {
        Log::Warning("Restart overlay '" + restartObject + "' is not in the scene; the game restarts without it.");
    }
}

void NetworkManager::RestartGame() {
    if (!loadBackData.empty()) {
        // A refused save returns before the overlay and the reload, so the running game and its
        // file stay as they were. With nothing held, the restart uses the file already on disk.
        if (auto refused = SaveFile(loadBackData); !refused.empty()) {
            Log::Warning("The held server save is not taken (" + refused + "); the game goes on.");
            return;
        }
    }
    ShowRestart();
    // Has to follow SaveFile, to read the new file, and precede Restart, to freeze the store
    // before the old run ends.
    Reload();
    if (Game::Base) Game::Base->Restart();
}

void NetworkManager::DeleteRestartGame() {
    ShowRestart();
    if (Game::Setting) {
        Game::Setting->RemoveAllSettings();
        // The emptied store must reach the disk before Reload, which reads the file back and would
        // otherwise bring the old settings in again.
        Game::Setting->Save();
    }
    Reload();
    if (Game::Base) Game::Base->Restart();
}

// ---- Helpers ----

std::string NetworkManager::Cut(const std::string& text, std::vector<std::string> more) const {
    // `more` is a copy, so it can be extended here. Callers need to pass only what is not stored
    // yet, such as a sign-in token.
    more.push_back(userId);
    more.push_back(userToken);
    return SaveServerProtocol::CutSecrets(text, more);
}

void NetworkManager::FireNetwork(bool suc, bool reward) {
    if (auto* events = Game::Event) events->Fire(this, NetworkEventArgs::Create(*events, suc, reward));
}

IEventSDKController& NetworkManager::Analytics() const {
    static IEventSDKController none;
    if (auto* analytics = Mossvale::Mossvale::EventSDKController) return *analytics;
    return none;
}

}  // namespace Mossvale
