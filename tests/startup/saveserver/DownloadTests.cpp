// The download of the server's copy: the preload takes it while a token is
// stored and the tutorial runs, and a copy that failed, is no save or cannot
// be written leaves the device's file as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "SaveServerFixture.h"
#include "frame/player/UserInfo.h"

namespace {

class DownloadTest : public SaveServerFixture {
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
        SeedAccount("u-1", "token-1");
    }
    // The server's copy: the same player further on.
    static std::string ServerCopy(int mark) {
        Mossvale::UserData user;
        user.GuideStep = 3;
        user.SignNum = mark;
        return Mossvale::SettingFileCodec().Encode({{Mossvale::SaveKeys::User, TovFramework::ToJsonText(user)}});
    }
    void AnswerGet(int status, std::string body, const std::string& errorno = "0") {
        LocalSaveServer::Reply reply;
        reply.status = status;
        reply.headers = {{"errorno", errorno}};
        reply.body = std::move(body);
        server->Answer("get", reply);
    }
    // What LoadGameData answers, once it has.
    std::optional<bool> Download() {
        std::optional<bool> answer;
        Network().LoadGameData([&answer](bool success) { answer = success; });
        EXPECT_TRUE(Until([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST_F(DownloadTest, ATokenDuringTheTutorialTakesTheServersCopy) {
    SeedLocal(2, 100);
    AnswerGet(200, ServerCopy(777));
    BootWithServer();
    ASSERT_EQ(server->Count("get"), 1);
    const auto request = server->Requests("get")[0];
    EXPECT_EQ(request.Header("u-token"), "token-1");
    EXPECT_EQ(request.Header("User-Agent"), "Quillbrook");
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 777);
    EXPECT_EQ(DiskUser().SignNum, 777);
    EXPECT_EQ(Count("recover", 1), 1);
    EXPECT_EQ(Count("recover", 2), 1);
}

TEST_F(DownloadTest, AFailedDownloadKeepsTheLocalSave) {
    SeedLocal(2, 100);
    AnswerGet(500, ServerCopy(777));
    BootWithServer();
    EXPECT_EQ(server->Count("get"), 1);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 100);
    EXPECT_EQ(Message("recover", 3), "HTTP 500");
}

TEST_F(DownloadTest, AFinishedTutorialSkipsTheDownload) {
    SeedLocal(Mossvale::IGuideManager::DoneStep, 100);
    AnswerGet(200, ServerCopy(777));
    BootWithServer();
    EXPECT_EQ(server->Count("get"), 0);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 100);
}

// Without a save server the preload goes on at once with the device's save.
TEST_F(DownloadTest, WithoutAServerTheDownloadAnswersFalseAtOnce) {
    SeedLocal(2, 100);
    BootConfigured("", "");
    std::optional<bool> answer;
    Network().LoadGameData([&answer](bool success) { answer = success; });
    EXPECT_EQ(answer, false);
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().SignNum, 100);
    EXPECT_EQ(Count("recover", 1), 0);
}

TEST_F(DownloadTest, OnlyAnAcceptedCopyIsWritten) {
    SeedLocal(Mossvale::IGuideManager::DoneStep, 100);
    BootWithServer();
    const auto tmp = root / "save" / "TovFrameworkSetting.dat.tmp";
    const struct {
        const char* what;
        int status;
        std::string body;
        bool blockWrite;
        bool answer;
        std::string failure;
    } cases[] = {
        {"the server fails", 503, ServerCopy(777), false, false, "HTTP 503"},
        {"the server has no copy", 200, "", false, true, ""},
        {"the copy is no save", 200, "<html>down for maintenance</html>", false, false,
         "the save does not decode: not a settings file (wrong magic bytes)"},
        {"the file cannot be written", 200, ServerCopy(777), true, false, "the settings file could not be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        AnswerGet(c.status, c.body);
        // A folder where the write's temporary file goes fails the write.
        if (c.blockWrite) std::filesystem::create_directories(tmp);
        EXPECT_EQ(Download(), c.answer);
        std::filesystem::remove_all(tmp);
        EXPECT_EQ(DiskUser().SignNum, 100);
        EXPECT_EQ(Count("recover", 1), 1);
        if (c.answer) {
            EXPECT_EQ(Count("recover", 2), 1);
        } else {
            EXPECT_EQ(Message("recover", 3), c.failure);
        }
    }
}

}  // namespace
