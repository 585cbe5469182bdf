// Restores and restarts in the real game: a returning player whose silent
// sign-in finds a further save on the server plays on with it after the game
// starts again; nothing of the old run reaches the new one; the restart
// calls that take the save on disk as it is.
#include <string>

#include "engine/platform/InputEvent.h"
#include "engine/ui/Button.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "tov/ui/UIManager.h"
#include "SaveServerFixture.h"

namespace {

using TovFramework::Game;

class RestartTest : public SaveServerFixture {
protected:
    void StartPlayer(const std::string& id, const std::string& token) {
        SeedReturning(10, 100, 5);
        if (!token.empty()) SeedAccount(id, token);
        BootWithServer();
        if (!token.empty()) {
            ASSERT_TRUE(Ended("upload_data"));
        }
    }
    bool UntilRestarted(int count = 1) {
        return Until([&] { return app->Restarts() == count; });
    }
    // The new run up to the island, through the splash's gate again.
    void PlayOn() {
        Frames(1);
        Listen();
        PassGate();
        ASSERT_TRUE(UntilMain());
    }
};

TEST_F(RestartTest, ASilentSignInRestoresTheServersFurtherSaveAndTheGameStartsAgain) {
    SeedReturning(10, 100, 5);
    server->Answer("login", LoginReply("u-7", "new-token", "120000000", SaveAt(12)));
    BootConfigured(server->Host(), "");
    auto* helper = TestSDKHelper::Running();
    helper->loginSucceeds = true;
    helper->token = "sign-in-token";
    helper->loginDuringInit = true;
    ASSERT_TRUE(UntilRestarted());
    EXPECT_EQ(Count("recover", 4), 1);
    EXPECT_EQ(Count("connect", 2), 1);
    EXPECT_TRUE(events.empty());

    PlayOn();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Level, 12);
    EXPECT_EQ(Mossvale::Mossvale::NetworkManager->UserId(), "u-7");
    EXPECT_EQ(DiskPrefs().GetString("UserID"), "u-7");
    EXPECT_EQ(DiskPrefs().GetString("UserToken"), "new-token");
    const std::string log = Engine::Files::ReadAll(root / "save" / "mossvale.log").value_or("");
    EXPECT_NE(log.find("the game restarts"), std::string::npos);
    for (const char* secret : {"sign-in-token", "new-token"}) EXPECT_EQ(log.find(secret), std::string::npos);
}

TEST_F(RestartTest, NothingOfTheOldRunReachesTheNewOne) {
    StartPlayer("u-7", "tok-1");
    const int pauseHandlers = Game::PauseHandlerCount();
    ASSERT_GT(pauseHandlers, 0);
    // An upload the server answers only after the restart.
    server->Answer("save", LocalSaveServer::Reply{200, {}, "", 400});
    Network().UploadData();
    Mossvale::Mossvale::NetworkManager->RestartGame();
    EXPECT_TRUE(app->GetWorld().Find("Restart")->ActiveSelf());
    Frames(1);
    EXPECT_EQ(app->Restarts(), 1);
    EXPECT_EQ(Mossvale::Mossvale::NetworkManager, nullptr);
    EXPECT_EQ(Game::PauseHandlerCount(), 0);

    reports.clear();
    PlayOn();
    EXPECT_FALSE(app->GetWorld().Find("Restart")->ActiveSelf());
    Until([] { return false; }, 0.6);
    EXPECT_EQ(Count("upload_data", 2), 0);  // the old run's answer went with it
    EXPECT_EQ(Game::PauseHandlerCount(), pauseHandlers);
    backend->Inject(Engine::PauseEvent{true});
    Frames(1);
    EXPECT_TRUE(Game::GamePause());
    backend->Inject(Engine::PauseEvent{false});
    Frames(1);
    EXPECT_FALSE(Game::GamePause());
}

// With no held server save the file on disk is what the next run loads: a
// change the old run makes after asking for the restart is not written.
TEST_F(RestartTest, RestartGameLoadsTheFileAsItIs) {
    StartPlayer("", "");
    const std::string before = DiskSave();
    Mossvale::Mossvale::NetworkManager->RestartGame();
    Mossvale::UserInfo::CurUser().Gold = 999;
    Mossvale::UserInfo::SaveUser();
    Mossvale::UserInfo::Flush();
    Frames(1);
    ASSERT_EQ(app->Restarts(), 1);
    EXPECT_EQ(DiskSave(), before);
    PlayOn();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, 100);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Level, 5);
}

TEST_F(RestartTest, TheCloudSaveDialogsOkRestarts) {
    StartPlayer("", "");
    ASSERT_TRUE(Mossvale::UIExtension::OpenUIForm(*Game::UI, Mossvale::UIFormId::ProgressForm, std::int32_t{120000005}));
    ASSERT_TRUE(Script("wait-until form-open 144 within 2"));
    auto* form = Mossvale::UIExtension::GetUIForm(*Game::UI, Mossvale::UIFormId::ProgressForm);
    form->GetGameObject().Find("Bg/OkBtn")->GetComponent<Engine::Button>()->OnClick().Invoke();
    ASSERT_TRUE(UntilRestarted());
    PlayOn();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Level, 5);
}

// Clearing the store leaves no started game in the file, so the backup of
// the last one stands in, as it does for any such file.
TEST_F(RestartTest, DeleteRestartGameRestartsFromTheBackup) {
    StartPlayer("", "");
    Mossvale::Mossvale::NetworkManager->DeleteRestartGame();
    Frames(1);
    ASSERT_EQ(app->Restarts(), 1);
    PlayOn();
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Level, 5);
}

}  // namespace
