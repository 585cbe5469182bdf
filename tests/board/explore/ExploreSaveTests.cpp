// The explore levels' two save slots through the real settings file: a map
// change is stored without writing the file, leaving the level writes it,
// a restart reads both slots back, a new map takes over its slot's record,
// and a damaged record still loads.
#include <gtest/gtest.h>

#include "ExploreKit.h"
#include "TestFolder.h"
#include "explore/ExploreManager.h"
#include "explore/LevelBoxData.h"
#include "explore/ObsData.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "tov/platform/SettingComponent.h"

namespace {

using namespace ExploreTest;
using Mossvale::ExploreManager;
using Mossvale::MapData;
using Mossvale::UserInfo;

// Runs an ExploreManager over a real settings file in a folder of its own. Level 1 keeps its
// record in the normal slot (CurExploreMapInfo), levels 101 and 102 share the event slot
// (CurEventMapInfo). Tests compare three views of a record: the live one in UserInfo, the text in
// `store`, and the file as OnDisk decodes it.
class ExploreSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestFolder("mossvale-explore");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Restart();
    }
    void TearDown() override {
        // The manager goes first, while the records and store it works on still exist; UserInfo
        // then moves to a static store before `store` is destroyed.
        manager.reset();
        static TovFramework::SettingComponent nothing;
        UserInfo::Init(nothing);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    // The settings store and the save records as a new start reads them from disk.
    void Restart() {
        // Dropped before the store is replaced, so no manager outlives the store it was started
        // on. Changes not yet written to the file are lost here, as in a real restart.
        manager.reset();
        store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(folder));
        store->Load();
        UserInfo::Init(*store);
        manager = std::make_unique<ExploreManager>();
        manager->SetTables(&Tables().boxes, &Tables().obstacles);
    }
    // Chooses a level and enters it as the scene change does.
    void Enter(int level) {
        // The order matters: the level is chosen, its asset handed over, and only then does Load
        // build the map that StartExplore needs. A failed ASSERT ends only this helper; the
        // calling test runs on.
        ASSERT_TRUE(manager->SetCurLevel(level));
        manager->SetMapAsset(ShippedMap(level));
        manager->Load();
        ASSERT_TRUE(manager->Map());
        manager->StartExplore(nullptr);
    }
    std::filesystem::path File() const { return folder / "TovFrameworkSetting.dat"; }
    // The record of a slot as the settings file holds it.
    std::optional<MapData> OnDisk(const char* key) const {
        // Decodes the file without going through `store`, so a change that is only in memory does
        // not show. A missing file, a missing key and unreadable text all give nullopt.
        auto bytes = Engine::Files::ReadAll(File());
        if (!bytes) return std::nullopt;
        Mossvale::SettingMap settings;
        Mossvale::SettingFileCodec().Decode(*bytes, settings);
        if (!settings.contains(key)) return std::nullopt;
        MapData record;
        if (!TovFramework::FromJsonText(settings.at(key), record)) return std::nullopt;
        return record;
    }

    std::filesystem::path folder;
    std::unique_ptr<TovFramework::SettingComponent> store;
    std::unique_ptr<ExploreManager> manager;
};

TEST_F(ExploreSaveTest, AMapChangeIsStoredWithoutWritingTheFileAndLeavingWritesIt) {
    Enter(1);
    // A reference, not a copy: the comparison with the file at the end sees the record as the
    // manager left it.
    MapData& record = UserInfo::CurExploreMapInfo();
    EXPECT_EQ(record.Id, 1);
    EXPECT_EQ(record.UnlockArea, 1);
    EXPECT_EQ(record.Tasks.size(), 19u);
    EXPECT_TRUE(manager->NewIn());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The stored record follows the model: the text in the settings holds the change.
    auto* cat = manager->GetTile(ShippedMap(1).CatPos.x, ShippedMap(1).CatPos.y);
    ASSERT_TRUE(cat && cat->BoxData);
    auto placed = manager->Map()->ShowBoxs({106001, 102001}, {}, cat->Row, cat->Col);
    ASSERT_TRUE(placed && placed->size() == 2);
    // With false the record goes into the store as text, and the file still does not exist
    // afterwards; EndExplore is what writes it.
    manager->SaveMapData(false);
    EXPECT_NE(store->GetString(Mossvale::SaveKeys::ExploreMap).find("106001"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File()));

    manager->EndExplore(false);
    auto written = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, record);
    const auto camera = ShippedMap(1).CameraPos;
    // The start position is moved by 100 on both axes and the layout's z is replaced by the zoom:
    // a layout camera at (1, 2, -10) would be stored as (101, 102, NewMapZoom).
    EXPECT_EQ(written->CameraPos, (Engine::Vec3{camera.x + 100, camera.y + 100, ExploreManager::NewMapZoom}));
}

TEST_F(ExploreSaveTest, BothSlotsRoundTripThroughTheSettingsFile) {
    Enter(1);
    // Takes the first Normal obstacle for which NotAround holds, so the saved map differs from the
    // shipped one. The returned shared_ptr lives until the whole call ends, which keeps the
    // obstacle alive while it is being removed.
    manager->Map()->RemoveObs(*[&] {
        for (auto& tile : manager->Map()->Tiles()) {
            for (const auto& o : tile.obsDatas) {
                if (o->NotAround() && o->Type() == Mossvale::ObsType::Normal) return o;
            }
        }
        return std::shared_ptr<Mossvale::ObsData>{};
    }());
    manager->EndExplore(false);
    // Copies, because Restart reads the records anew and a reference would only compare them with
    // themselves.
    const MapData normal = UserInfo::CurExploreMapInfo();
    Enter(101);
    UserInfo::CurEventMapInfo().Items.push_back({4002, 5});
    ASSERT_EQ(UserInfo::CurEventMapInfo().Orders.size(), 6u) << "a new map's six orders";
    UserInfo::CurEventMapInfo().Orders.front() = {{{1001, 2}, {4002, 3}, {3001, 4}}, {{102001, 1}, {110001, 2}}};
    manager->EndExplore(false);
    const MapData event = UserInfo::CurEventMapInfo();
    // Playing an event level must leave the normal slot as it was.
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), normal);

    Restart();
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), normal);
    EXPECT_EQ(UserInfo::CurEventMapInfo(), event);
    // Entering either again continues its map.
    Enter(101);
    // The slot already holds level 101, so its map is continued and entering changes nothing in
    // the record, the camera included.
    EXPECT_FALSE(manager->NewIn());
    EXPECT_EQ(UserInfo::CurEventMapInfo(), event);
    Enter(1);
    EXPECT_FALSE(manager->NewIn());
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), normal);
}

TEST_F(ExploreSaveTest, AHigherLevelTakesOverItsSlotAndKeepsTheFinishedMarkAndCamera) {
    Enter(101);
    // Stays bound to the event slot through all level changes below, so the same name shows level
    // 101 first and level 102 later.
    MapData& record = UserInfo::CurEventMapInfo();
    manager->DoneExplore();
    EXPECT_TRUE(manager->LevelDone());
    // These fields get values a new map does not have; otherwise the reset checked further down
    // could pass without anything being reset.
    record.GotReward = 1;
    record.WitchHp = 33;
    record.GiftId = 7;
    record.OrderTime = 1766800000000;
    record.TaskNum = 45;
    record.Tasks[3] = {60, 1, 0};
    record.Items.push_back({4002, 9});
    record.CameraPos = {101.5f, 98.25f, 6.5f};
    manager->EndExplore(false);
    const MapData before = record;

    Enter(101);  // the same level: everything stays
    EXPECT_EQ(record, before);

    // The next event level starts anew over the same slot.
    ASSERT_TRUE(manager->SetCurLevel(102));
    // The steps of Enter without StartExplore, which would move the camera before the check that
    // Load alone keeps the old one.
    manager->SetMapAsset(ShippedMap(102));
    manager->Load();
    EXPECT_TRUE(manager->NewIn());
    EXPECT_EQ(record.CameraPos, before.CameraPos);
    // The finished mark survives as DoneId 101, but the level is now 102, so it does not count as
    // done.
    EXPECT_FALSE(manager->LevelDone());
    EXPECT_EQ(record.Id, 102);
    EXPECT_EQ(record.DoneId, 101);
    EXPECT_EQ(record.GotReward, 0);
    EXPECT_EQ(record.UnlockArea, 1);
    EXPECT_EQ(record.WitchHp, 0);
    EXPECT_EQ(record.GiftId, 0);
    EXPECT_EQ(record.OrderTime, 0);
    EXPECT_EQ(record.Orders.size(), 6u) << "the new map's own six orders";
    EXPECT_TRUE(record.Items.empty());
    EXPECT_EQ(record.TaskNum, 0);
    EXPECT_EQ(record.Tasks, std::vector<Mossvale::Vector3Int>(19));
    EXPECT_EQ(record.Boxs.size(), 1u);  // the new map's cat
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), MapData{});  // the normal slot is untouched
    // Entering it places the camera at the new layout's start.
    manager->StartExplore(nullptr);
    const auto start = ShippedMap(102).CameraPos;
    EXPECT_EQ(record.CameraPos, (Engine::Vec3{start.x + 100, start.y + 100, ExploreManager::NewMapZoom}));
}

TEST_F(ExploreSaveTest, ALevelBelowItsSlotsMapOrWithoutADefinitionIsRefused) {
    Enter(102);
    // Level 101 is below the 102 held by the slot, and level 7 has no definition. Each refusal
    // logs one line and leaves both the current level and the record alone.
    const MapData held = UserInfo::CurEventMapInfo();
    const auto lines = LogLinesOf([&] {
        EXPECT_FALSE(manager->SetCurLevel(101));
        EXPECT_FALSE(manager->SetCurLevel(7));
    });
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(manager->Id(), 102);
    EXPECT_EQ(UserInfo::CurEventMapInfo(), held);
}

TEST_F(ExploreSaveTest, ASavedMapThatDoesNotFitItsLevelIsRepairedWhenEntered) {
    MapData damaged = NewRecord(1);
    // Three misfits: more areas unlocked than the map has, 12 tasks instead of 19, and below them
    // a box at (4, 5), whose sum of 9 means no cell. The cat's box is sound.
    damaged.UnlockArea = 40;
    damaged.Tasks.resize(12);
    damaged.Boxs.push_back({Mossvale::LevelMap::CatId, ShippedMap(1).CatPos.x, ShippedMap(1).CatPos.y});
    damaged.Boxs.push_back({106003, 4, 5});  // row + column odd
    Mossvale::SettingMap settings{{Mossvale::SaveKeys::ExploreMap, TovFramework::ToJsonText(damaged)}};
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Restart reads it.
        std::ofstream(File(), std::ios::binary) << Mossvale::SettingFileCodec().Encode(settings);
    }
    Restart();
    const auto lines = LogLinesOf([&] { Enter(1); });
    const MapData& record = UserInfo::CurExploreMapInfo();
    // Repair does not start the map over: the area count is cut to the map's own, the tasks are
    // filled up to 19, and the record is continued.
    EXPECT_FALSE(manager->NewIn());
    EXPECT_EQ(record.UnlockArea, ShippedMap(1).AreaNum);
    EXPECT_EQ(record.Tasks.size(), 19u);
    ASSERT_EQ(record.Boxs.size(), 2u);  // the box on no cell stays the player's
    EXPECT_EQ(record.Boxs[1], (Mossvale::DataBoxAttr{106003, 4, 5}));
    EXPECT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
}

}  // namespace
