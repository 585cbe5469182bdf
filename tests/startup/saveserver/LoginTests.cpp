// The login after a platform sign-in, in the real game against a local save
// server: which save wins, what is stored, uploaded, restored and reported;
// the server's refusals and damaged answers; a game with no server set; and
// the secrets kept out of the log and the reports.
#include <optional>
#include <string>
#include <utility>

#include "SaveServerFixture.h"
#include "engine/core/Log.h"
#include "frame/player/UserInfo.h"

namespace {

// Starts a device with or without an account, then plays one login against the local server. The
// counters start after the boot's own traffic, so a test sees only what the login caused.
class LoginTest : public SaveServerFixture {
protected:
    // A player at level 5 (score 50,000,000) with `account` stored, or none;
    // the upload of the island's first entry is done and not counted.
    void StartPlayer(const std::string& account) {
        SeedReturning(10, 100, 5);
        if (!account.empty()) SeedAccount(account, "old-token");
        BootWithServer();
        // Only a device with an account uploads on entry. Waiting for that upload keeps it from
        // landing after the counters are reset and being taken for one of the login's.
        if (!account.empty()) {
            ASSERT_TRUE(Ended("upload_data"));
        }
        reports.clear();
        savesBefore = server->Count("save");
    }
    // Save requests the server has received since StartPlayer took its mark.
    int Saves() const { return server->Count("save") - savesBefore; }
    void LogIn(const LocalSaveServer::Reply& reply) {
        server->Answer("login", reply);
        SignIn("sign-in-token");
        ASSERT_TRUE(Ended("connect"));
        // The login's end is reported before its effects, such as a restart, are all carried out;
        // these frames let them happen.
        Frames(2);
    }
    // Read back from the disk and not from the running game, so a value that was set but never
    // saved does not count.
    std::string StoredId() const { return DiskPrefs().GetString("UserID"); }
    std::string StoredToken() const { return DiskPrefs().GetString("UserToken"); }

    int savesBefore = 0;
};

// Without an account the higher score wins and a tie goes to the device: 120000000 against
// 50000000 restores level 12, while 50000000 against 50000000 uploads. With the same account the
// device wins even at 120000000. With another account the server's save wins even at 10000000,
// because the local progress belongs to someone else.
TEST_F(LoginTest, TheLoginDecidesWhichSaveWins) {
    const std::string save12 = SaveAt(12);
    const std::optional<std::pair<bool, bool>> none;
    const struct Row {
        const char* what;
        const char* account;  // stored on the device before the login
        const char* exp;      // the server's "u-exp"; the device scores 50000000
        std::string body;
        const char* storedId;
        bool restored;  // the server's save written and the game restarted
        // The first flag is the login's success; the second is set only in the row where the
        // server reports no progress. A restore sends no event, since the game restarts instead.
        std::optional<std::pair<bool, bool>> event;
        int uploads;
        int login;  // the login's last action
    } rows[] = {
        {"no account, equal scores", "", "50000000", save12, "u-7", false, std::pair{true, false}, 1, 2},
        {"no account, no server progress", "", "absent", save12, "u-7", false, std::pair{true, true}, 1, 2},
        {"no account, the server ahead", "", "120000000", save12, "u-7", true, none, 0, 2},
        {"the same account, the server ahead", "u-7", "120000000", save12, "u-7", false, std::pair{true, false}, 1, 2},
        {"another account, the device ahead", "u-9", "10000000", save12, "u-7", true, none, 0, 2},
        {"another account, no server save", "u-9", "0", "", "u-7", false, none, 0, 2},
        {"no account, progress but no save", "", "120000000", "", "", false, std::pair{false, false}, 0, 3},
        {"no account, a save that does not decode", "", "120000000", "not a save", "", false,
         std::pair{false, false}, 0, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fresh();
        StartPlayer(row.account);
        LogIn(LoginReply("u-7", "new-token", row.exp, row.body));
        // The upload runs on after the login has ended, so its end is awaited before anything is
        // counted.
        if (row.uploads > 0) {
            EXPECT_TRUE(Ended("upload_data"));
        }

        EXPECT_EQ(StoredId(), row.storedId);
        EXPECT_EQ(StoredToken(), std::string(row.storedId) == "u-7" ? "new-token" : "");
        EXPECT_EQ(app->Restarts(), row.restored ? 1 : 0);
        EXPECT_EQ(DiskUser().Level, row.restored ? 12 : 5);
        if (row.restored) {
            // The file must hold the server's bytes exactly as sent, not a save decoded and
            // written again.
            EXPECT_EQ(DiskSave(), save12);
        }
        EXPECT_EQ(events.size(), row.event ? 1u : 0u);
        if (row.event && !events.empty()) {
            EXPECT_EQ(events[0], *row.event);
        }
        EXPECT_EQ(Count("upload_data", 1), row.uploads);
        EXPECT_EQ(Saves(), row.uploads);
        EXPECT_EQ(Count("connect", 1), 1);
        EXPECT_EQ(Count("connect", row.login), 1);
        // A switch from another account goes through the restore step even when the server has no
        // save, so that row reports it without a restart.
        const bool restorePath = std::string(row.account) == "u-9" || row.restored;
        EXPECT_EQ(Count("recover", 4), restorePath ? 1 : 0);
    }
    // The reports still hold the last row, the save that does not decode; both the login and the
    // restore give the same reason.
    EXPECT_EQ(Message("connect", 3), "the save does not decode: not a settings file (wrong magic bytes)");
    EXPECT_EQ(Message("recover", 3), "the save does not decode: not a settings file (wrong magic bytes)");
}

TEST_F(LoginTest, TheSignInTokenIsSentAsFormEncodedText) {
    StartPlayer("");
    server->Answer("login", LoginReply("u-7", "new-token", "absent"));
    SignIn("a b@c\xC3\xA9-_.~()*");
    // A space becomes %20 and not a plus sign, the two UTF-8 bytes of the accented letter become
    // %c3%a9 in lower-case hex, and -_.~()* pass unchanged.
    ASSERT_TRUE(Ended("connect"));
    ASSERT_EQ(server->Count("login"), 1);
    const auto request = server->Requests("login")[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "a%20b%40c%c3%a9-_.~()*");
    EXPECT_EQ(request.Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(request.Header("User-Agent"), "Quillbrook");
}

// The error number is compared as text, so "00" is refused although it equals zero as a number,
// and a score that merely begins with digits, "12 levels", is no score. No refusal may touch the
// stored id and token.
TEST_F(LoginTest, RefusedOrDamagedAnswersFailAndKeepTheAccount) {
    const struct {
        const char* what;
        LocalSaveServer::Reply reply;
        const char* failure;
    } cases[] = {
        {"errorno 00", [] { auto r = LoginReply("u-7", "new", "0"); r.headers[0].second = "00"; return r; }(), "00"},
        {"errorno 5", [] { auto r = LoginReply("u-7", "new", "0"); r.headers[0].second = "5"; return r; }(), "5"},
        {"no u-id", LocalSaveServer::Reply{200, {{"errorno", "0"}, {"u-token", "new"}}, "", 0}, "login data is error"},
        {"u-exp not a number", LoginReply("u-7", "new", "12 levels"), "login data is error"},
        {"status 500", [] { auto r = LoginReply("u-7", "new", "0"); r.status = 500; return r; }(), "HTTP 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Starts with an account of its own, so that a refusal which cleared or replaced it would
        // show.
        StartPlayer("u-9");
        LogIn(c.reply);
        EXPECT_EQ(Message("connect", 3), c.failure);
        EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{false, false}}));
        EXPECT_EQ(StoredId(), "u-9");
        EXPECT_EQ(StoredToken(), "old-token");
        EXPECT_EQ(Saves(), 0);
        EXPECT_EQ(app->Restarts(), 0);
    }
}

// A failure text echoing a secret is cut before it, and the log never holds one.
TEST_F(LoginTest, SecretsStayOutOfTheLogAndTheReports) {
    StartPlayer("u-9");
    auto reply = LoginReply("u-7", "new-token", "0");
    // The text holds the sign-in token and the old account's id. The cut falls before
    // "sign-in-token", which leaves "bad sign-in" and the mark.
    reply.headers[0].second = "bad sign-in sign-in-token for u-9";
    LogIn(reply);
    EXPECT_EQ(Message("connect", 3), "bad sign-in (cut)");
    const auto log = Engine::Files::ReadAll(root / "save" / "mossvale.log").value_or("");
    // Finding this line shows that the log was written and read. Without it, an unreadable log
    // would be an empty text and pass the search for secrets.
    EXPECT_NE(log.find("Save-server login failed (bad sign-in (cut))"), std::string::npos);
    for (const char* secret : {"sign-in-token", "old-token", "new-token"}) EXPECT_EQ(log.find(secret), std::string::npos);
}

TEST_F(LoginTest, WithoutAServerALoginFailsAndNothingIsSent) {
    SeedReturning(10, 100, 5);
    SeedAccount("u-9", "old-token");
    BootConfigured("", "");
    PassGate();
    ASSERT_TRUE(UntilMain());
    SignIn("sign-in-token");
    Frames(3);
    // The attempt is still reported as begun before it fails, so a login without a server looks
    // like any other failed one to its listeners.
    EXPECT_EQ(Count("connect", 1), 1);
    EXPECT_EQ(Message("connect", 3), "no save server is set");
    EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{false, false}}));
    Network().UploadData();
    Frames(2);
    // An upload without a server is dropped before it is even reported as begun, unlike the login.
    EXPECT_EQ(Count("upload_data", 1), 0);
    const std::string log = Engine::Files::ReadAll(root / "save" / "mossvale.log").value_or("");
    std::size_t lines = 0;
    for (auto at = log.find("Save-server"); at != std::string::npos; at = log.find("Save-server", at + 1)) ++lines;
    // One line for the whole run: the login and the dropped upload do not each add their own.
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(server->Count("login") + server->Count("save"), 0);
}

// The reminder needs at least four areas, no stored account and no earlier showing; each condition
// is turned on its own.
TEST_F(LoginTest, TheLoginReminderNeedsFourAreasAndNoAccount) {
    StartPlayer("");
    auto& map = Mossvale::UserInfo::CurMapInfo();
    map.UnlockTile = 3;
    EXPECT_FALSE(Network().CanShowLogin());
    map.UnlockTile = 4;
    EXPECT_TRUE(Network().CanShowLogin());
    Network().SetUserInfo("u-7", "tok");
    EXPECT_FALSE(Network().CanShowLogin());
    // The account is cleared again and the areas stay at 4, so the refusal after ShowLogin can
    // come only from the reminder having been shown. That is stored on the disk as 1 and so
    // outlasts the session.
    Network().SetUserInfo("", "");
    Network().ShowLogin();
    EXPECT_FALSE(Network().CanShowLogin());
    EXPECT_EQ(DiskPrefs().GetInt("IsShowLogin"), 1);
}

}  // namespace
