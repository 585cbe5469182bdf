// Entering and leaving explore levels in the real game: a new map's first
// entry (record, camera, first dialogue) and the next one (the gift offer),
// the order of the writes when a level is left, the pause, the two save
// slots, and the levels that cannot be entered.
#include <gtest/gtest.h>

#include "ExploreFixture.h"
#include "explore/IExploreHelper.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/UserInfo.h"
#include "progression/TalkForm.h"
#include "frame/tables/DRTalk.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace {

using Mossvale::MapData;
using Mossvale::UserInfo;

class ExploreEntry : public ExploreFixture {
protected:
    // Gives 0 when the form is closed or has no current talk, so comparing with a talk id also
    // fails if no dialogue is open.
    int TalkShown() const {
        auto* form = dynamic_cast<Mossvale::TalkForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::TalkForm));
        return form && form->CurTalk() ? form->CurTalk()->Id() : 0;
    }
    // A new map's camera is the level's own start moved by 100 on both axes, with the zoom in z: a
    // start of (-2, -8) gives (98, 92).
    Engine::Vec3 NewMapCamera() const {
        const Engine::Vec3 start = Explore().CurInfo()->CameraPos;
        return {start.x + 100, start.y + 100, Mossvale::ExploreManager::NewMapZoom};
    }
};

TEST_F(ExploreEntry, AFirstEntryStartsTheMapWithItsDialogueAndTheNextKeepsItAndOffersTheGift) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    // Held as a reference, so the checks after the second entry read the record as it is by then,
    // not a copy from the first.
    const MapData& record = UserInfo::CurExploreMapInfo();
    EXPECT_TRUE(Explore().NewIn());
    EXPECT_EQ(record.Id, 1);
    EXPECT_EQ(record.UnlockArea, 1);
    EXPECT_EQ(record.Tasks.size(), 19u);
    EXPECT_EQ(record.CameraPos, NewMapCamera());
    EXPECT_EQ(Explore().Input().CameraPos(), NewMapCamera());
    EXPECT_EQ(TalkShown(), 2001011);
    EXPECT_EQ(shop.offers, 0) << "a new map opens its dialogue instead of the gift offer";
    ASSERT_TRUE(EndTalk());

    // Differs from the new map's camera in all three parts, so a second entry that started the map
    // afresh would show.
    const Engine::Vec3 moved{NewMapCamera().x + 2, NewMapCamera().y + 1.5f, 6};
    Explore().Input().SetCameraPos(moved);
    const size_t obstacles = record.Obss.size();
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(1));
    EXPECT_FALSE(Explore().NewIn());
    EXPECT_EQ(record.Id, 1);
    EXPECT_EQ(record.Obss.size(), obstacles);
    EXPECT_EQ(record.CameraPos, moved);
    EXPECT_EQ(Explore().Input().CameraPos(), moved);
    EXPECT_EQ(shop.offers, 1);
    // The half second gives form 124 time to appear, so one that opens late is caught as well.
    EXPECT_TRUE(Script("wait 0.5\nexpect form-open 124 == false"));
}

TEST_F(ExploreEntry, LeavingStoresTheCameraThenWritesTheFileThenUploads) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    // These fractions are exact in binary, so the values can be compared for equality after their
    // way through the file.
    const Engine::Vec3 there{97.5f, 92.25f, 6.5f};
    Explore().Input().SetCameraPos(there);
    std::optional<MapData> atUpload;
    // The file is read inside the upload call, which fixes the order: if the write came later, the
    // camera found here would be the old one.
    account.atUpload = [&] { atUpload = OnDisk(Mossvale::SaveKeys::ExploreMap); };
    ASSERT_TRUE(Leave());
    EXPECT_EQ(account.uploads, 1);
    ASSERT_TRUE(atUpload.has_value()) << "the file holds the map when the upload starts";
    EXPECT_EQ(atUpload->Id, 1);
    EXPECT_EQ(atUpload->CameraPos, there);
    EXPECT_FALSE(Explore().IsLoaded());
}

// The island's own pause write runs before the explore hook; the hook
// writes the file itself, so a paused game killed or closed keeps the map.
TEST_F(ExploreEntry, APauseInsideALevelWritesTheCameraAndTheMapToTheFile) {
    BootReturning();
    ASSERT_TRUE(Enter(1));
    const Engine::Vec3 there{99.0f, 93.0f, 8.0f};
    Explore().Input().SetCameraPos(there);
    Explore().UnlockNextMap();  // stored without writing the file
    TovFramework::Game::OnApplicationPause(true);
    // Read while the game is still paused, so a write made on resuming cannot pass for the one of
    // the pause.
    const auto disk = OnDisk(Mossvale::SaveKeys::ExploreMap);
    TovFramework::Game::OnApplicationPause(false);
    ASSERT_TRUE(disk.has_value());
    EXPECT_EQ(disk->CameraPos, there);
    EXPECT_EQ(disk->UnlockArea, 2);
    EXPECT_EQ(disk->Obss.size(), UserInfo::CurExploreMapInfo().Obss.size());

    // Taken inside the level, where the explore hook is registered; leaving must remove exactly
    // that one.
    const int hooks = TovFramework::Game::PauseHandlerCount();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(TovFramework::Game::PauseHandlerCount(), hooks - 1) << "on the island the explore hook is off";
}

TEST_F(ExploreEntry, EnteringTheNextEventLevelAfterAClaimedOneStartsANewEventMapAndKeepsTheNormalSlot) {
    Seed seed;
    MapData normal;
    normal.Id = 1;
    // Area 2 and its own camera make the normal slot differ from a new map, so a start that wrote
    // to the wrong slot would be noticed.
    normal.UnlockArea = 2;
    normal.CameraPos = {98, 90, 6};
    normal.Tasks.resize(19);
    seed.normal = normal;
    MapData event;
    event.Id = 101;
    // A DoneId equal to Id together with GotReward marks level 101 as finished and claimed, the
    // state from which 102 may start.
    event.DoneId = 101;
    event.GotReward = 1;
    event.UnlockArea = 8;
    event.Tasks.resize(19);
    seed.event = event;
    BootReturning(seed);
    // The baseline is read back after the boot, so whatever the start itself writes does not count
    // as a change.
    const auto normalBefore = OnDisk(Mossvale::SaveKeys::ExploreMap);
    ASSERT_TRUE(normalBefore.has_value());

    ASSERT_TRUE(Script("open-form 159\nwait-until form-open 159 within 1\nwait 0.4"));
    ASSERT_TRUE(TapGo(102));
    const std::string tip = ListOf(102) + "/Panel/TipObj";
    // The first go only opens the tip, and the player stays on the island until its enter button
    // is tapped.
    ASSERT_TRUE(Script("wait 0.2\nexpect object-active \"" + tip + "\"\nexpect procedure == ProcedureMain"));
    // Closing the tip must leave everything as it was, so go has to be tapped again below.
    ASSERT_TRUE(Script("tap ui \"" + tip + "/Bg/CloseBtn\"\nwait 0.2\nexpect object-active \"" + tip +
                       "\" == false\nexpect procedure == ProcedureMain"));
    ASSERT_TRUE(TapGo(102));
    // Enter cannot be used here because it knows nothing of the tip; the wait and Settle take its
    // place.
    ASSERT_TRUE(Script("wait 0.2\ntap ui \"" + tip + "/Bg/EnterBtn\"\nwait-until procedure == ProcedureExplore within 6"));
    Settle();

    const MapData& record = UserInfo::CurEventMapInfo();
    EXPECT_TRUE(Explore().NewIn());
    EXPECT_EQ(Explore().Id(), 102);
    EXPECT_EQ(record.Id, 102);
    EXPECT_EQ(record.DoneId, 101) << "the finished mark of the old map stays";
    EXPECT_EQ(record.GotReward, 0);
    EXPECT_EQ(record.UnlockArea, 1);
    EXPECT_EQ(UserInfo::CurExploreMapInfo(), *normalBefore);
    ASSERT_TRUE(Leave());
    // The normal slot is compared both in memory and on disk, since leaving writes the file.
    EXPECT_EQ(OnDisk(Mossvale::SaveKeys::ExploreMap), normalBefore);
    EXPECT_EQ(OnDisk(Mossvale::SaveKeys::EventMap)->Id, 102);
}

TEST_F(ExploreEntry, ALevelWithoutADefinitionOrBelowTheSlotsMapIsRefusedAndNothingChanges) {
    Seed seed;
    MapData event;
    event.Id = 102;
    event.UnlockArea = 3;
    event.Tasks.resize(19);
    seed.event = event;
    BootReturning(seed);
    // A valid level is set first, so a refused call that still changed the current level would
    // show.
    ASSERT_TRUE(Explore().SetCurLevel(1));
    // 101 is refused because the event slot already holds 102; the other four have no level
    // definition.
    for (int level : {0, 2, 100, 103, 101}) {
        EXPECT_FALSE(Explore().SetCurLevel(level)) << level;
        EXPECT_EQ(Explore().Id(), 1) << level;
    }
    EXPECT_EQ(UserInfo::CurEventMapInfo().Id, 102) << "the saved map is kept";

    // The list shows 101 behind the player: its go does nothing.
    ASSERT_TRUE(Script("open-form 159\nwait-until form-open 159 within 1\nwait 0.4"));
    ASSERT_TRUE(TapGo(101));
    EXPECT_TRUE(Script("wait 0.5\nexpect procedure == ProcedureMain\nexpect form-open 159"));
    EXPECT_EQ(Explore().Id(), 1);
}

}  // namespace
