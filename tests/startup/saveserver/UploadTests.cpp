// Uploads of the settings file in the real game against a local save
// server: the island's first entry, a token without an id, no token, a file
// that cannot be read, two in a row, the week pass, and the cloud-save
// dialog's upload with its outcome.
#include <filesystem>
#include <string>

#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "store/LuckyInfo.h"
#include "SaveServerFixture.h"

namespace {

// Boots the game with a chosen stored account, triggers uploads, and compares three records: the
// requests the local server kept, the analytics reports, and the network events. Entering the
// island with a token already makes one upload, so StartPlayer waits for it to end, and later
// checks either count it in or clear the reports first. The server answers 200 unless a case
// scripts otherwise, and a script set after StartPlayer touches only later uploads. Cases that
// expect silence let real time pass before they look.
class UploadTest : public SaveServerFixture {
protected:
    // A player at level 5 with `token` stored (and `id`), on the island, the
    // first entry's upload done when there is one.
    void StartPlayer(const std::string& id, const std::string& token) {
        SeedReturning(10, 100, 5);
        if (!token.empty() || !id.empty()) SeedAccount(id, token);
        BootWithServer();
        // Without a token no upload report comes, and this wait would run its full 15 seconds and
        // fail. Ended also accepts a failed upload; it only shows that the upload is over.
        if (!token.empty()) {
            ASSERT_TRUE(Ended("upload_data"));
        }
    }
    static Mossvale::SettingMap Decode(const std::string& bytes) {
        Mossvale::SettingMap settings;
        Mossvale::SettingFileCodec().Decode(bytes, settings);
        return settings;
    }
};

TEST_F(UploadTest, TheFirstEntryUploadsTheFileWithATokenAlone) {
    StartPlayer("", "tok-1");
    // Gives a second, unwanted upload time to arrive before the count.
    Settle();
    ASSERT_EQ(server->Count("save"), 1);
    const auto request = server->Requests("save")[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("u-token"), "tok-1");
    EXPECT_EQ(request.Header("User-Agent"), "Quillbrook");
    EXPECT_EQ(request.Header("u-exp"), "50000000");
    // "(none)" is what the fixture returns for a header that was not sent.
    EXPECT_EQ(request.Header("Content-Type"), "(none)");
    EXPECT_EQ(Decode(request.body).count(Mossvale::SaveKeys::User), 1u);
    EXPECT_EQ(Count("upload_data", 1), 1);
    EXPECT_EQ(Count("upload_data", 2), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(UploadTest, WithoutATokenNothingIsSent) {
    StartPlayer("u-7", "");
    Network().UploadData();
    Settle();
    EXPECT_EQ(server->Count("save"), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(UploadTest, AFileThatCannotBeReadSendsAndReportsNothing) {
    StartPlayer("u-7", "tok-1");
    reports.clear();
    const auto file = root / "save" / "TovFrameworkSetting.dat";
    const auto aside = root / "save" / "aside.dat";
    std::filesystem::rename(file, aside);
    Network().UploadData();
    // The file stays aside until the wait is over, so a read made some frames after the call would
    // miss it too.
    Settle();
    std::filesystem::rename(aside, file);
    EXPECT_EQ(server->Count("save"), 1);  // the first entry's
    EXPECT_TRUE(reports.empty());
}

TEST_F(UploadTest, EachUploadSendsItsOwnRequest) {
    StartPlayer("u-7", "tok-1");
    reports.clear();
    Network().UploadData();
    Network().UploadData();
    ASSERT_TRUE(Until([&] { return Count("upload_data", 2) == 2; }));
    // One from the island's entry plus these two. The server records a request before it answers,
    // so once both successes are reported the count is complete.
    EXPECT_EQ(server->Count("save"), 3);
    EXPECT_EQ(Count("upload_data", 1), 2);
}

TEST_F(UploadTest, AFailedUploadIsReportedWithItsText) {
    StartPlayer("u-7", "tok-1");
    reports.clear();
    server->Answer("save", LocalSaveServer::Reply{500, {}, "", 0});
    Network().UploadData();
    ASSERT_TRUE(Ended("upload_data"));
    EXPECT_EQ(Message("upload_data", 3), "HTTP 500");
    server->Answer("save", LocalSaveServer::Reply{200, {{"errorno", "9"}}, "", 0});
    // Without this, Ended would return at once on the HTTP 500 report, and Message, which takes
    // the first match, would give the old text.
    reports.clear();
    Network().UploadData();
    ASSERT_TRUE(Ended("upload_data"));
    EXPECT_EQ(Message("upload_data", 3), "9");
    EXPECT_TRUE(events.empty());
}

// The upload reads the file on disk, so the pass's new end is written first.
TEST_F(UploadTest, TheWeekPassUploadCarriesItsNewEnd) {
    StartPlayer("u-7", "tok-1");
    reports.clear();
    Mossvale::Mossvale::GameManager->BuyWeekVip();
    ASSERT_TRUE(Ended("upload_data"));
    const std::int64_t end = Mossvale::UserInfo::CurLuckyInfo().WeekGiftTime;
    ASSERT_GT(end, 0);
    // The entry's upload comes first in this list, so the pass's is the last.
    const auto requests = server->Requests("save");
    const auto lucky = TovFramework::ReadRecord<Mossvale::LuckyInfo>(Decode(requests.back().body)[Mossvale::SaveKeys::LuckyInfo]);
    EXPECT_EQ(lucky.value.WeekGiftTime, end);
}

TEST_F(UploadTest, TheDialogsUploadReportsItsOutcome) {
    const struct {
        const char* what;
        const char* id;
        const char* token;
        int status;
        std::pair<bool, bool> event;
        int sent;
    } cases[] = {
        {"no account", "", "", 200, {false, false}, 0},
        {"a token without an id", "", "tok-1", 200, {false, false}, 0},
        {"the server takes it", "u-7", "tok-1", 200, {true, false}, 1},
        {"the server fails", "u-7", "tok-1", 503, {false, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        StartPlayer(c.id, c.token);
        // A row with a token starts at 1 from the island's entry, others at 0. In the 503 row the
        // count goes from 1 to 2, so `sent` is 1; a token without an id stays at 1, so it is 0.
        const int before = server->Count("save");
        server->Answer("save", LocalSaveServer::Reply{c.status, {}, "", 0});
        events.clear();
        Network().UploadDataDirect();
        ASSERT_TRUE(Until([&] { return !events.empty(); }));
        EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{c.event}));
        EXPECT_EQ(server->Count("save") - before, c.sent);
    }
}

}  // namespace
