// The explore box on the small board: its reward offered in a bubble, paid
// in one write with the board, then 12 hours of waiting with a time-left
// panel, ready again at the same moment after a restart.
#include "WorkersFixture.h"

#include "board/panels/TimePanel.h"
#include "board/pieces/BoxExploreEntity.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountDown.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"

namespace WorkersTest {
namespace {

using Mossvale::BoxExploreEntity;
using Mossvale::BoxStatus;
using Mossvale::UserInfo;

constexpr int Camp = 90101;  // pays 60 gold
constexpr int Row = 25, Col = 8;
constexpr std::int64_t HalfDayMs = 12LL * 3600 * 1000;

class ExploreBoxTest : public WorkersFixture {
protected:
    BoxExploreEntity* Shown(std::int64_t bTime) {
        if (board) {
            entities->HideAllLoadedEntities();
            Frames(1);
        }
        UserInfo::CurBoxInfo().Boxs.clear();
        SavedCuts(Camp, Row, Col, 0, 0, bTime);
        BuildWithCounts();
        return At<BoxExploreEntity>(Row, Col);
    }
    // The clock jumps ahead, as it does while the game is closed.
    void Later(std::int64_t ms) { dynamic_cast<Engine::ManualWallClock&>(app->Clock()).AdvanceMs(ms); }
    std::int64_t SavedTime() const {
        Mossvale::TovSettingHelper disk(root / "settings");
        EXPECT_TRUE(disk.Load());
        for (const auto& b : disk.GetObject<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo).value_or(Mossvale::BoxInfo{}).Boxs) {
            if (b.BoxId == Camp) return b.BTime;
        }
        return -100;
    }
};

TEST_F(ExploreBoxTest, CollectedAtTItIsReadyAgainAtTPlusTwelveHoursAlsoAcrossARestart) {
    BoxExploreEntity* box = Shown(0);
    ASSERT_NE(box, nullptr) << "explore boxes are shown as their own kind";
    EXPECT_EQ(box->GetGameObject().GetComponent<Engine::SpriteRenderer>()->Sprite(), "ExploreBox_1");
    EXPECT_EQ(At(Row + 1, Col + 1), box) << "it stands on its 2 x 2 place";
    ASSERT_EQ(box->Status(), BoxStatus::ShowInfo);
    Frames(3);
    EXPECT_NE(box->GetInfoPanel(), nullptr);

    const int gold = UserInfo::CurUser().Gold;
    const std::int64_t collected = NowMs();
    box->Click();
    Frames(3);
    EXPECT_EQ(UserInfo::CurUser().Gold, gold + 60);
    EXPECT_EQ(analytics.gold.back(), std::make_pair(0, 60));
    EXPECT_EQ(box->Status(), BoxStatus::PlantWait);
    EXPECT_EQ(box->GetInfoPanel(), nullptr);
    EXPECT_EQ(SavedTime(), collected + HalfDayMs) << "the wait is written with the pay";

    // A tap while it waits shows the time left.
    box->Click();
    Frames(3);
    ASSERT_NE(box->GetTimePanel(), nullptr);
    EXPECT_EQ(box->GetTimePanel()->TimeShown(), "12:00:00");
    Wait(2);
    EXPECT_EQ(box->GetTimePanel()->TimeShown(), "11:59:58");
    box->Click();  // collecting again before the time is up pays nothing
    EXPECT_EQ(UserInfo::CurUser().Gold, gold + 60);

    Later(HalfDayMs - 5000);
    box = Shown(SavedTime());
    EXPECT_EQ(box->Status(), BoxStatus::PlantWait) << "three seconds still to wait";
    Later(3000);
    box = Shown(SavedTime());
    EXPECT_EQ(box->Status(), BoxStatus::ShowInfo) << "a second or less left counts as ready";
}

TEST_F(ExploreBoxTest, TheWaitEndingWhileItsPanelShowsTakesThePanelAwayAndOffersTheReward) {
    BoxExploreEntity* box = Shown(NowMs() + 3000);
    ASSERT_EQ(box->Status(), BoxStatus::PlantWait);
    box->Click();
    Frames(3);
    ASSERT_NE(box->GetTimePanel(), nullptr);
    EXPECT_TRUE(box->GetTimePanel()->GetGameObject().ActiveSelf());
    Wait(4);
    EXPECT_EQ(box->Status(), BoxStatus::ShowInfo);
    EXPECT_EQ(box->GetTimePanel(), nullptr);
    EXPECT_EQ(wui->CurShowCut(), nullptr);
    EXPECT_NE(box->GetInfoPanel(), nullptr);
}

}  // namespace
}  // namespace WorkersTest
