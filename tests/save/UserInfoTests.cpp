// The save store: loading every record, which operations flush the file at
// once, the small operations with rules of their own, and damaged records.
#include <gtest/gtest.h>

#include <functional>

#include "SaveStore.h"
#include "frame/player/SaveKeys.h"

namespace {

using namespace Mossvale;
using TovFramework::ToJsonText;

using UserInfoTest = SaveFolder;

TEST_F(UserInfoTest, AnEmptyStoreGivesNewRecordsAndWritesNothing) {
    // UserInfo's records are static state that outlives a store; StartStore must fill them anew,
    // so values from an earlier test do not leak in.
    auto store = StartStore(folder);
    EXPECT_EQ(UserInfo::CurUser(), UserData{});
    EXPECT_EQ(UserInfo::CurUser().Level, 1);
    EXPECT_EQ(UserInfo::CurUser().Energy, 80);
    EXPECT_EQ(UserInfo::CurUser().Gold, 0);
    EXPECT_TRUE(UserInfo::CurFoodInfo().Foods.empty());
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockTile, 1);
    EXPECT_EQ(UserInfo::CurLuckyInfo().ClubData, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(UserInfo::CurActivityInfo().Energy, 80);
    EXPECT_TRUE(UserInfo::CurEventMapInfo().Obss.empty());
    EXPECT_FALSE(UserInfo::IsCommented());
    EXPECT_EQ(UserInfo::PlayTime(), 0);
    // Defaults live in the records only. Reading them adds no key to the store, and no file is
    // created until something is saved.
    EXPECT_EQ(store->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
}

TEST_F(UserInfoTest, APlayerRecordWithoutAMemberKeepsItsDefault) {
    // NewPlayer and Energy are left out of the text, so they must come from the record's defaults,
    // 0 and 80, while the members present override theirs.
    Write(MainFile(), Encode({{"UserInfo.User", R"({"Diamond":3,"Gold":50,"Level":9,"GuideStep":6})"},
                              {"UserInfo.PlayTime", "41"}}));
    auto store = StartStore(folder);
    EXPECT_EQ(UserInfo::CurUser().NewPlayer, 0);
    EXPECT_EQ(UserInfo::CurUser().Energy, 80);
    EXPECT_EQ(UserInfo::CurUser().Gold, 50);
    EXPECT_EQ(UserInfo::CurUser().Level, 9);
    EXPECT_EQ(UserInfo::PlayTime(), 41);
}

// The inner block destroys the first store, and the second one loads from disk, so each comparison
// below checks both writing and parsing. The three calls after SetData cover the values that are
// not part of the bundle.
TEST_F(UserInfoTest, AFullSaveRoundTripsThroughTheFile) {
    AllData written = FullSave(600);
    {
        auto store = StartStore(folder);
        UserInfo::SetData(written);
        UserInfo::Comment();
        UserInfo::BuyNoAds();
        UserInfo::AddPlayTime();
    }
    auto store = StartStore(folder);
    // Thirteen records from the bundle plus the comment flag, the no-ads flag and the play time
    // make 16 keys.
    EXPECT_EQ(store->Count(), 16);
    EXPECT_EQ(UserInfo::CurUser(), *written.User);
    EXPECT_EQ(UserInfo::CurBoxInfo(), *written.Box);
    EXPECT_EQ(UserInfo::CurMapInfo(), *written.Map);
    EXPECT_EQ(UserInfo::CurFoodInfo(), *written.Food);
    EXPECT_EQ(UserInfo::CurOrderInfo(), *written.Order);
    EXPECT_EQ(UserInfo::CurTaskInfo(), *written.Task);
    EXPECT_EQ(UserInfo::CurObjectInfo(), *written.Object);
    EXPECT_EQ(UserInfo::CurBadgeInfo(), *written.Badge);
    EXPECT_EQ(UserInfo::CurLuckyInfo(), *written.Lucky);
    EXPECT_EQ(UserInfo::CurActivityInfo(), *written.Activity);
    EXPECT_EQ(UserInfo::CurActivityBoxInfo(), *written.ActivityBox);
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), *written.Explore);
    EXPECT_EQ(UserInfo::CurEventMapInfo(), *written.Event);
    EXPECT_TRUE(UserInfo::IsCommented());
    EXPECT_TRUE(UserInfo::BoughtNoAds());
    EXPECT_EQ(UserInfo::PlayTime(), 1);
    EXPECT_EQ(Read(BackFile()), Read(MainFile())) << "a started game refreshes the backup";
}

TEST_F(UserInfoTest, EveryRecordIsWrittenInCompactCanonicalJson) {
    auto store = StartStore(folder);
    UserInfo::SetData(FullSave(50));
    for (const auto& name : store->GetAllSettingNames()) {
        auto text = store->GetString(name);
        // Plain values such as flags and numbers are not JSON objects and are passed over. front()
        // needs a text that is not empty.
        if (text.front() != '{') continue;
        // Parsing and dumping again must give the same bytes, so stray spaces or another spelling
        // of a value show up as a difference.
        EXPECT_EQ(TovFramework::Json::parse(text).dump(), text) << name;
    }
}

struct FlushCase {
    const char* name;
    // Stored when the suite is set up but called only once a store is running; it captures nothing
    // and reaches the records through UserInfo.
    std::function<void()> change;  // changes a record and calls its save operation
    const char* key;
    // True when the operation must write the file at once, false when the new text only waits in
    // the store's map.
    bool flushes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FlushCase& c, std::ostream* os) { *os << c.name; }

class FlushTest : public SaveFolderTest<::testing::TestWithParam<FlushCase>> {};

// Every case must change the text under its key in memory. The file is then compared byte for
// byte: changed and readable by a restarted store when the operation flushes, untouched when it
// waits.
TEST_P(FlushTest, WritesTheKeyAndFlushesOnlyWhenItShould) {
    const auto& c = GetParam();
    // Starts from a saved game, so there is a file whose bytes can be compared before and after
    // the change.
    Write(MainFile(), Encode({{"UserInfo.User", R"({"GuideStep":5})"}}));
    auto store = StartStore(folder);
    // Taken after start-up, so that work done while loading is not mistaken for a flush.
    auto before = Read(MainFile());
    // "none" stands for an absent key, so the first write of a record counts as a change even when
    // the record holds nothing but defaults.
    auto textBefore = store->GetString(c.key, "none");
    c.change();
    EXPECT_NE(store->GetString(c.key, "none"), textBefore) << "the key holds the new record";
    if (c.flushes) {
        EXPECT_NE(Read(MainFile()), before);
        // A second store reads the file back, which shows that the flush carried this key and not
        // merely some other change.
        auto restarted = StartStore(folder);
        EXPECT_EQ(restarted->GetString(c.key, "none"), store->GetString(c.key, "none"));
    } else {
        EXPECT_EQ(Read(MainFile()), before);
    }
}

// Pairs ending in Flushing and Waiting pass true and false to the same operation; SaveLucky
// without an argument waits. NewActivity and ResetLucky pass the change check because their key
// was absent before and holds text afterwards. An operation added to UserInfo needs a row here
// that fixes its choice.
INSTANTIATE_TEST_SUITE_P(
    Convention, FlushTest,
    ::testing::Values(
        FlushCase{"SaveUser", [] { UserInfo::CurUser().Gold = 5; UserInfo::SaveUser(); }, "UserInfo.User", true},
        FlushCase{"Comment", [] { UserInfo::Comment(); }, "UserInfo.IsCommented", true},
        FlushCase{"AddPlayTime", [] { UserInfo::AddPlayTime(); }, "UserInfo.PlayTime", true},
        FlushCase{"BuyNoAds", [] { UserInfo::BuyNoAds(); }, "UserInfo.BoughtNoAds", true},
        FlushCase{"SaveBoxInfo", [] { UserInfo::CurBoxInfo().Boxs.push_back({1, 2, 1301}); UserInfo::SaveBoxInfo(); },
                  "UserInfo.BoxInfo", true},
        FlushCase{"AddAnimNum", [] { UserInfo::AddAnimNum(1); }, "UserInfo.MapInfo", true},
        FlushCase{"SaveCameraInfo", [] { UserInfo::SaveCameraInfo({3, 4, 9}); }, "UserInfo.MapInfo", false},
        FlushCase{"SaveMapFlushing", [] { UserInfo::CurMapInfo().WitchHp = 4; UserInfo::SaveMap(true); },
                  "UserInfo.MapInfo", true},
        FlushCase{"SaveMapWaiting", [] { UserInfo::CurMapInfo().WitchHp = 4; UserInfo::SaveMap(false); },
                  "UserInfo.MapInfo", false},
        FlushCase{"SaveFoodInfo", [] { UserInfo::CurFoodInfo().Foods.push_back({1601, 1}); UserInfo::SaveFoodInfo(); },
                  "UserInfo.FoodInfo", false},
        FlushCase{"SaveOrderInfo", [] { UserInfo::CurOrderInfo().Orders.push_back({1101, 1001, -1}); UserInfo::SaveOrderInfo(); },
                  "UserInfo.OrderInfo", true},
        FlushCase{"SaveTaskInfo", [] { UserInfo::CurTaskInfo().DayLiveness = 5; UserInfo::SaveTaskInfo(); },
                  "UserInfo.TaskInfo", true},
        FlushCase{"SaveObjectInfo", [] { UserInfo::CurObjectInfo().Moneys.push_back({21001, 1}); UserInfo::SaveObjectInfo(); },
                  "UserInfo.ObjectInfo", true},
        FlushCase{"SaveBadgeFlushing", [] { UserInfo::CurBadgeInfo().MergeNum = 3; UserInfo::SaveBadge(true); },
                  "UserInfo.BadgeInfo", true},
        FlushCase{"SaveBadgeWaiting", [] { UserInfo::CurBadgeInfo().MergeNum = 3; UserInfo::SaveBadge(false); },
                  "UserInfo.BadgeInfo", false},
        FlushCase{"GetLuckyReward", [] { UserInfo::GetLuckyReward(4); }, "UserInfo.LuckyInfo", true},
        FlushCase{"ResetLucky", [] { UserInfo::ResetLucky(); }, "UserInfo.LuckyInfo", false},
        FlushCase{"SaveLucky", [] { UserInfo::CurLuckyInfo().Free = 1; UserInfo::SaveLucky(); }, "UserInfo.LuckyInfo", false},
        FlushCase{"SaveLuckyFlushing", [] { UserInfo::CurLuckyInfo().FreeAds = 1; UserInfo::SaveLucky(true); },
                  "UserInfo.LuckyInfo", true},
        FlushCase{"SetGift", [] { UserInfo::SetGift(2, 1766800000000); }, "UserInfo.LuckyInfo", true},
        FlushCase{"SaveActivityInfoFlushing", [] { UserInfo::CurActivityInfo().Score = 9; UserInfo::SaveActivityInfo(true); },
                  "UserInfo.ActivityInfo", true},
        FlushCase{"SaveActivityInfoWaiting", [] { UserInfo::CurActivityInfo().Score = 9; UserInfo::SaveActivityInfo(false); },
                  "UserInfo.ActivityInfo", false},
        FlushCase{"SaveActivityBoxInfoFlushing",
                  [] { UserInfo::CurActivityBoxInfo().Boxs.push_back({1, 1, 11001}); UserInfo::SaveActivityBoxInfo(true); },
                  "UserInfo.ActivityBoxInfo", true},
        FlushCase{"SaveActivityBoxInfoWaiting",
                  [] { UserInfo::CurActivityBoxInfo().Boxs.push_back({1, 1, 11001}); UserInfo::SaveActivityBoxInfo(false); },
                  "UserInfo.ActivityBoxInfo", false},
        FlushCase{"NewActivity", [] { UserInfo::NewActivity(); }, "UserInfo.ActivityInfo", false},
        FlushCase{"SaveExploreMapFlushing", [] { UserInfo::CurExploreMapInfo().Id = 2; UserInfo::SaveExploreMap(true); },
                  "UserInfo.ExploreMapKey", true},
        FlushCase{"SaveExploreMapWaiting", [] { UserInfo::CurExploreMapInfo().Id = 2; UserInfo::SaveExploreMap(false); },
                  "UserInfo.ExploreMapKey", false},
        FlushCase{"SaveEventMapFlushing", [] { UserInfo::CurEventMapInfo().Id = 101; UserInfo::SaveEventMap(true); },
                  "UserInfo.EventMapKey", true},
        FlushCase{"SaveEventMapWaiting", [] { UserInfo::CurEventMapInfo().Id = 101; UserInfo::SaveEventMap(false); },
                  "UserInfo.EventMapKey", false},
        FlushCase{"SetData", [] { UserInfo::SetData(FullSave(10)); }, "UserInfo.EventMapKey", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserInfoTest, AWaitingWriteReachesTheDiskWithTheNextFlush) {
    Write(MainFile(), Encode({{"UserInfo.User", R"({"GuideStep":5})"}}));
    auto store = StartStore(folder);
    UserInfo::SaveCameraInfo({7.5f, -3, 0});
    // The new store loads before the assignment destroys the old one, so it sees the file as the
    // last flush left it.
    store = StartStore(folder);
    EXPECT_EQ(UserInfo::CurMapInfo().CameraX, 0) << "without a flush the old camera stays";
    // The reload has put the old camera back into the record, so the camera has to be saved a
    // second time.
    UserInfo::SaveCameraInfo({7.5f, -3, 0});
    // SaveUser flushes the whole map, not only its own key, and so carries the waiting MapInfo to
    // disk.
    UserInfo::SaveUser();
    store = StartStore(folder);
    EXPECT_EQ(UserInfo::CurMapInfo().CameraX, 7.5f);
    EXPECT_EQ(UserInfo::CurMapInfo().CameraY, -3);
}

TEST_F(UserInfoTest, OnlyTheNextAnimalIsCounted) {
    std::vector<int> reported;
    // The callback holds a reference to the local vector, so it must be taken off again before the
    // test ends.
    UserInfo::SetAnimalUnlockReport([&](int count) { reported.push_back(count); });
    auto store = StartStore(folder);
    UserInfo::CurMapInfo().UnlockAnim = 1;
    // Only an index one above UnlockAnim counts. From 1, the calls 3, 1 and 0 do nothing, the
    // first 2 raises it to 2 and is reported, and the second 2 is no longer the next one.
    for (int index : {3, 1, 0, 2, 2}) UserInfo::AddAnimNum(index);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockAnim, 2);
    EXPECT_EQ(reported, std::vector<int>{2});
    UserInfo::SetAnimalUnlockReport(nullptr);
    store = StartStore(folder);
    EXPECT_EQ(UserInfo::CurMapInfo().UnlockAnim, 2) << "the freed animal was flushed";
}

TEST_F(UserInfoTest, ResetLuckyClearsTheDaysState) {
    auto store = StartStore(folder);
    LuckyInfo& lucky = UserInfo::CurLuckyInfo();
    // The values are assigned by position, so adding or moving a member of LuckyInfo shifts this
    // list and the expected one below.
    lucky = {{1, 2}, 1, 4, 99, 3, 1, 1, 1, 77, 2, 88, 66, 5, 1, {1}, {1, 1, 1}, 3, 55};
    UserInfo::ResetLucky();
    // Cleared are the first, second, fifth, seventh and ninth members. ClubData keeps its first
    // entry and loses the other two, {1, 1, 1} becoming {1, 0, 0}; the remaining members stay.
    LuckyInfo expected = {{}, 0, 4, 99, 0, 1, 0, 1, 0, 2, 88, 66, 5, 1, {1}, {1, 0, 0}, 3, 55};
    EXPECT_EQ(lucky, expected);

    lucky.ClubData = {1};
    UserInfo::ResetLucky();
    EXPECT_EQ(lucky.ClubData, (std::vector<std::int32_t>{1, 0, 0})) << "a short list is padded, not overrun";
}

// Other code may hold references or bundles for a long time, so loads, SetData and NewActivity
// must refill the existing objects and not put new ones in their place.
TEST_F(UserInfoTest, CurrentObjectsKeepTheirIdentityAcrossLoadsAndBundles) {
    auto store = StartStore(folder);
    // The bundle shares the current records instead of copying them, which is why the Gold written
    // through it shows up in user.
    AllData live = UserInfo::GetData();
    UserData& user = UserInfo::CurUser();
    live.User->Gold = 321;
    EXPECT_EQ(user.Gold, 321);

    AllData other = FullSave(3, 7);
    UserInfo::SetData(other);
    // The address is unchanged while the values are the other bundle's: SetData copies into the
    // current object.
    EXPECT_EQ(&UserInfo::CurUser(), &user);
    EXPECT_EQ(user, *other.User);
    EXPECT_EQ(UserInfo::CurBoxInfo(), *other.Box);

    UserInfo::NewActivity();
    EXPECT_EQ(live.Activity->Energy, 80) << "a new activity record, seen through every holder";

    store = StartStore(folder);
    EXPECT_EQ(&UserInfo::CurUser(), &user) << "a reload fills the same objects";
    // SetData flushed the file, so the reload brings back the other bundle's values and not the
    // 321 written earlier.
    EXPECT_EQ(user, *other.User);
}

TEST_F(UserInfoTest, ADamagedRecordTakesTheBackupsCopyAndLogsOneLine) {
    AllData saved = FullSave(20);
    auto started = Encode({{"UserInfo.User", ToJsonText(*saved.User)}, {"UserInfo.TaskInfo", ToJsonText(*saved.Task)}});
    // The backup has a good TaskInfo but no BadgeInfo, which gives one record to recover and one
    // that can only start anew.
    Write(BackFile(), started);
    // Two kinds of damage: TaskInfo is valid JSON with a member of the wrong type, while BadgeInfo
    // is not complete JSON.
    Write(MainFile(), Encode({{"UserInfo.User", ToJsonText(*saved.User)},
                              {"UserInfo.TaskInfo", R"({"DayTasks":"broken"})"},
                              {"UserInfo.BadgeInfo", "{"}}));
    // Declared outside the lambda so that the store outlives the log capture and can be examined
    // below.
    std::unique_ptr<TovFramework::SettingComponent> store;
    auto lines = LogLinesOf([&] { store = StartStore(folder); });

    EXPECT_EQ(UserInfo::CurTaskInfo(), *saved.Task) << "the backup's copy";
    EXPECT_EQ(UserInfo::CurBadgeInfo(), BadgeInfo{}) << "no copy in the backup: a new record";
    EXPECT_EQ(UserInfo::CurUser(), *saved.User);
    int taskLines = 0, badgeLines = 0;
    for (const auto& line : lines) {
        // Adds 1 for a matching line and 0 otherwise, so the totals also catch a message logged
        // twice.
        taskLines += line.find("'UserInfo.TaskInfo' is damaged") != std::string::npos;
        badgeLines += line.find("'UserInfo.BadgeInfo' is damaged") != std::string::npos;
    }
    EXPECT_EQ(taskLines, 1);
    EXPECT_EQ(badgeLines, 1);
    EXPECT_EQ(Read(BackFile()), started) << "no backup refresh while a record is damaged";
    // The mended text is put back into the store's map, and a key without a good copy is removed,
    // so the next save writes no damaged text.
    EXPECT_EQ(store->GetString("UserInfo.TaskInfo"), ToJsonText(*saved.Task));
    EXPECT_FALSE(store->HasSetting("UserInfo.BadgeInfo"));

    // Recovery has changed memory only; this save puts the mended records on disk, and the next
    // start-up then finds nothing damaged.
    store->Save();
    store = StartStore(folder);
    EXPECT_EQ(Read(BackFile()), Read(MainFile())) << "once mended, the next start-up refreshes the backup";
}

TEST_F(UserInfoTest, ADamagedNumberFallsBackToo) {
    // The backup has a play time but no comment flag, so "1x" below becomes 12, while "yes" has no
    // copy to fall back on and ends as false.
    Write(BackFile(), Encode({{"UserInfo.User", R"({"GuideStep":5})"}, {"UserInfo.PlayTime", "12"}}));
    Write(MainFile(), Encode({{"UserInfo.User", R"({"GuideStep":5})"}, {"UserInfo.PlayTime", "1x"},
                              {"UserInfo.IsCommented", "yes"}}));
    auto store = StartStore(folder);
    EXPECT_EQ(UserInfo::PlayTime(), 12);
    EXPECT_FALSE(UserInfo::IsCommented());
    EXPECT_EQ(store->GetString("UserInfo.PlayTime"), "12");
}

}  // namespace
