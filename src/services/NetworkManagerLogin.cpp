// The login to the save server after a platform sign-in, and the restore of
// the server's save that it may lead to.
#include "services/NetworkManager.h"

#include "engine/core/Log.h"
#include "services/IEventSDKController.h"
#include "services/SaveServerProtocol.h"
#include "tov/core/BaseComponent.h"
#include "tov/core/Game.h"

namespace Mossvale {

using Engine::Log;
using TovFramework::Game;

// The device keeps its save when it has no account and scores at least what
// the server holds, or when the same account logs in again; otherwise the
// server's save replaces it.
Engine::Routine NetworkManager::Login(std::string signInToken) {
    Analytics().LoginConnect(1, "");
    if (std::string why = Unsendable(); !why.empty()) {
        LoginFailed(why, {signInToken});
        co_return;
    }
    auto answer = Send(SaveServerProtocol::Login(HOSTString("login"), signInToken));
    auto arrived = Engine::WaitUntil([answer] { return answer->done; });
    co_await arrived;
    const SaveServerProtocol::LoginReply reply = SaveServerProtocol::ReadLogin(answer->response);
    if (!reply.failure.empty()) {
        LoginFailed(reply.failure, {signInToken});
        co_return;
    }
    if (userId.empty() && ProgressScore() >= reply.exp) {
        SetUserInfo(reply.userId, reply.token);
        FireNetwork(true, reply.exp == 0);
        UploadData();
        Analytics().LoginConnect(2, "");
        co_return;
    }
    if (!userId.empty() && userId == reply.userId) {
        SetUserInfo(reply.userId, reply.token);
        UploadData();
        FireNetwork(true, false);
        Analytics().LoginConnect(2, "");
        co_return;
    }
    Restore(answer->response.body, reply.userId, reply.token, reply.exp, signInToken);
}

void NetworkManager::LoginFailed(const std::string& text, const std::vector<std::string>& secrets) {
    const std::string cut = Cut(text, secrets);
    Log::Warning("Save-server login failed (" + cut + "); the account and the save on this device stay.");
    Analytics().LoginConnect(3, cut);
    FireNetwork(false, false);
}

// The account is stored only with the server's save in place: a body that is
// no save, or a file that cannot be written, leaves both as they were.
void NetworkManager::Restore(const std::string& body, const std::string& id, const std::string& token,
                             std::int32_t exp, const std::string& signInToken) {
    if (body.empty()) {
        // A server that reports progress but sends no save would have the
        // next upload overwrite that progress with this device's.
        if (exp > 0) {
            LoginFailed(SaveServerProtocol::LoginDataError, {signInToken, id, token});
            return;
        }
        SetUserInfo(id, token);
        Analytics().RecoverData(4, "");
        Analytics().LoginConnect(2, "");
        return;
    }
    if (std::string refused = SaveFile(body); !refused.empty()) {
        refused = Cut(refused, {signInToken, id, token});
        Analytics().RecoverData(3, refused);
        LoginFailed(refused, {signInToken, id, token});
        return;
    }
    SetUserInfo(id, token);
    Log::Info("The save server's save replaced the save on this device; the game restarts.");
    ShowRestart();
    Reload();
    if (Game::Base) Game::Base->Restart();
    Analytics().RecoverData(4, "");
    Analytics().LoginConnect(2, "");
}

}  // namespace Mossvale
