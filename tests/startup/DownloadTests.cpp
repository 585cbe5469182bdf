/*
 * Checks when start-up replaces the local save with the server's copy. A test writes a local save
 * and a token to disk, may prepare a server copy, then starts the game with CopyServer in place of
 * the real server. The sign-in count shows which save won: 100 is the local one, 777 the server's.
 * Saves and copy must be ready before Start().
 */
#include <optional>
#include <string>

#include "StartupFixture.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "services/ISaveServer.h"
#include "services/NetworkManager.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;

// Answers with a settings file made ahead, and counts the requests.
class CopyServer : public Mossvale::ISaveServer {
public:
    // Answers inside the call itself, so no frames pass between request and reply.
    void Download(const std::string& token, DownloadDone done) override {
        ++requests;
        lastToken = token;
        done(copy);
    }
    // Left empty, it is handed over as nullopt, which plays a failed download.
    std::optional<std::string> copy;
    int requests = 0;
    std::string lastToken;
};

class DownloadTest : public StartupFixture {
protected:
    // The local save: a player at tutorial step `step`, told apart by its
    // sign-in count (the fresh start of a replayed tutorial resets the wallet).
    void SeedLocal(int step, int mark) {
        Mossvale::TovSettingHelper local(root / "save");
        Mossvale::UserData user;
        user.GuideStep = step;
        user.SignNum = mark;
        local.SetObject(Mossvale::SaveKeys::User, user);
        ASSERT_TRUE(local.Save());
        // The token lives in the preferences file, apart from the settings file that holds the
        // user record.
        Engine::PlayerPrefs prefs(root / "save" / "PlayerPrefs.json");
        prefs.SetString("UserToken", "token-1");
        ASSERT_TRUE(prefs.Save());
    }
    // The server's copy: the same player further on.
    void MakeServerCopy(int mark) {
        // A folder of its own keeps the remote file from overwriting the local save.
        const auto folder = root / "server";
        std::filesystem::create_directories(folder);
        Mossvale::TovSettingHelper remote(folder);
        Mossvale::UserData user;
        user.GuideStep = 3;
        user.SignNum = mark;
        remote.SetObject(Mossvale::SaveKeys::User, user);
        ASSERT_TRUE(remote.Save());
        server.copy = Engine::Files::ReadAll(remote.FilePath());
    }
    void Start() {
        Boot();
        Frames(1);
        Mossvale::Mossvale::NetworkManager->SetSaveServer(&server);
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    }
    CopyServer server;
};

TEST_F(DownloadTest, ATokenDuringTheTutorialTakesTheServersCopy) {
    SeedLocal(2, 100);
    MakeServerCopy(777);
    Start();
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(server.lastToken, "token-1");
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 777);
}

// No server copy is made here, so the request goes out and comes back empty.
TEST_F(DownloadTest, AFailedDownloadKeepsTheLocalSave) {
    SeedLocal(2, 100);
    Start();
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 100);
}

// The copy is on offer and a token is stored, so only the finished step explains the missing
// request.
TEST_F(DownloadTest, AFinishedTutorialSkipsTheDownload) {
    SeedLocal(Mossvale::IGuideManager::DoneStep, 100);
    MakeServerCopy(777);
    Start();
    EXPECT_EQ(server.requests, 0);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 100);
}

}  // namespace
