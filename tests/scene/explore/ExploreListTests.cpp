// The level lists in the real game: each row's state and reward state from
// its slot's record, the event time, and the claim of a finished map's
// rewards into the island's reward bundle, once.
#include <gtest/gtest.h>

#include "ExploreFixture.h"
#include "board/bundles/ShopBoxEntity.h"
#include "engine/ui/Text.h"
#include "explore/forms/ExploreChoiceForm.h"
#include "explore/forms/LevelEventForm.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "store/ShopManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::ExploreItem;
using Mossvale::MapData;
using Mossvale::UserInfo;
using State = ExploreItem::State;
using Reward = ExploreItem::RewardState;

// Each test opens a list through the game's own form script, then reads the rows off the returned
// list. The slots themselves come from Record, either written straight into UserInfo or seeded
// before the boot.
class ExploreList : public ExploreFixture {
protected:
    // Gives null both when the script fails and when the open form is not a level list, so callers
    // assert on the result before touching its rows. The extra 0.4 s runs once the form counts as
    // open.
    Mossvale::ExploreLevelList* OpenList(int formId) {
        if (!Script("open-form " + std::to_string(formId) + "\nwait-until form-open " + std::to_string(formId) +
                    " within 1\nwait 0.4")) {
            return nullptr;
        }
        return dynamic_cast<Mossvale::ExploreLevelList*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, formId));
    }
    // Calls the close handler directly instead of tapping, then runs two frames so that the
    // closing is under way before a list is opened again.
    void CloseList(Mossvale::ExploreLevelList& list) {
        list.CloseBtnClick();
        Frames(2);
    }
    // Area 1 counts as open just for a positive id, so Record(0, 0, 0) stands for a slot in which
    // no map was ever started.
    static MapData Record(int id, int doneId, int gotReward) {
        MapData record;
        record.Id = id;
        record.DoneId = doneId;
        record.GotReward = gotReward;
        record.UnlockArea = id > 0 ? 1 : 0;
        record.Tasks.resize(19);
        return record;
    }
};

// In {101, 101, 0} map 101 is finished but unclaimed: its row stays Unlock with the reward at Can,
// and 102 stays locked. With GotReward at 1 the row turns CanDone and 102 unlocks. In {102, 101,
// 0} the slot has moved on to 102, so 101 is Done and its reward reads Got although GotReward is
// 0.
TEST_F(ExploreList, TheEventListsRowsFollowItsSlot) {
    struct Case {
        int id, doneId, gotReward;
        State first;
        Reward firstReward;
        State second;
    };
    const Case cases[] = {
        {0, 0, 0, State::Unlock, Reward::Lock, State::Lock},
        {101, 101, 1, State::CanDone, Reward::Got, State::Unlock},
        {102, 101, 0, State::Done, Reward::Got, State::Unlock},
        {101, 0, 0, State::Unlock, Reward::Lock, State::Lock},
        {101, 101, 0, State::Unlock, Reward::Can, State::Lock},
    };
    BootReturning();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.doneId) + "/" + std::to_string(c.gotReward));
        // One boot serves all five cases: the slot is replaced in memory while no list is open,
        // and the list opened next must show it.
        UserInfo::CurEventMapInfo() = Record(c.id, c.doneId, c.gotReward);
        auto* list = OpenList(159);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->LevelItems().size(), 2u);
        const ExploreItem& first = *list->LevelItems()[0];
        const ExploreItem& second = *list->LevelItems()[1];
        EXPECT_EQ(first.ID(), 101);
        EXPECT_EQ(second.ID(), 102);
        EXPECT_EQ(first.GetState(), c.first);
        EXPECT_EQ(first.GetRewardState(), c.firstReward);
        EXPECT_EQ(second.GetState(), c.second);
        // No case has 102 as its finished map, so the second row's reward stays locked throughout.
        EXPECT_EQ(second.GetRewardState(), Reward::Lock);
        EXPECT_TRUE(Script(std::string("expect object-active \"") + ExploreScene::EventForm +
                           "/Panel/Bg/Levels/Level2/LockObj\" == " + (c.second == State::Lock ? "true" : "false")));
        auto* event = dynamic_cast<Mossvale::LevelEventForm*>(list);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->RemainTime()->GetText(), "Time left:0d 0h") << "the February event is over in 2026: none left";
        CloseList(*list);
    }
}

// The seed is map 1 finished with its reward untaken. One tap must change the row, the slot's
// GotReward and the island's bundle, and both records must be on disk without a further save call
// from the test.
TEST_F(ExploreList, ClaimingLevelOnePutsItsCampInTheIslandsBundleOnce) {
    Seed seed;
    seed.normal = Record(1, 1, 0);
    BootReturning(seed);
    auto* list = OpenList(151);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->LevelItems().size(), 1u);
    // The reference is held across the tap, so the later checks show that the claim updates the
    // open row itself, without the list being reopened.
    const ExploreItem& row = *list->LevelItems()[0];
    EXPECT_EQ(row.GetState(), State::Unlock);
    EXPECT_EQ(row.GetRewardState(), Reward::Can);
    const std::string claim = std::string(ExploreScene::ChoiceForm) + "/Panel/Bg/Levels/Level1/CanClaimObj/GetBtn";
    ASSERT_TRUE(Script("tap ui \"" + claim + "\"\nwait 0.2"));
    EXPECT_EQ(row.GetState(), State::CanDone);
    EXPECT_EQ(row.GetRewardState(), Reward::Got);
    EXPECT_EQ(UserInfo::CurExploreMapInfo().GotReward, 1);
    const auto& bundles = UserInfo::CurMapInfo().RewardBoxs;
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles.front().Ids, std::vector<std::int32_t>{90101});
    // Both reached the file.
    EXPECT_EQ(OnDisk(Mossvale::SaveKeys::ExploreMap)->GotReward, 1);
    // A second helper loads the save folder afresh, so the comparison is with what was written and
    // not with what the game holds in memory.
    Mossvale::TovSettingHelper disk(root / "save");
    ASSERT_TRUE(disk.Load());
    EXPECT_EQ(disk.GetObject<Mossvale::MapInfo>(Mossvale::SaveKeys::MapInfo)->RewardBoxs, bundles);

    // The claim button is hidden by now, so the handler is called directly to reach the refusal
    // behind it.
    list->RewardClick(*list->LevelItems()[0]);
    EXPECT_EQ(UserInfo::CurMapInfo().RewardBoxs.front().Ids.size(), 1u) << "a second claim grants nothing";
    CloseList(*list);
    // The list gone, the bundle panel leaves the camp in a bag on the island.
    ASSERT_TRUE(Script("wait 1"));
    const auto bags = Mossvale::Mossvale::ShopManager->MapBoxes();
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags.front()->Ids(), std::vector<std::int32_t>{90101});
    list = OpenList(151);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->LevelItems()[0]->GetRewardState(), Reward::Got);
    EXPECT_TRUE(Script("expect object-active \"" + claim + "\" == false")) << "no claim button once claimed";
}

// The slot is on map 102 with 101 as its last finished map. Both rows are clicked through the
// handler, and neither the finished 101 nor the unfinished 102 may set GotReward or add a bundle.
TEST_F(ExploreList, AClaimNeedsTheSlotsMapFinished) {
    Seed seed;
    seed.event = Record(102, 101, 0);
    BootReturning(seed);
    auto* list = OpenList(159);
    ASSERT_NE(list, nullptr);
    for (ExploreItem* row : list->LevelItems()) list->RewardClick(*row);
    EXPECT_EQ(UserInfo::CurEventMapInfo().GotReward, 0);
    EXPECT_TRUE(UserInfo::CurMapInfo().RewardBoxs.empty());
}

}  // namespace
