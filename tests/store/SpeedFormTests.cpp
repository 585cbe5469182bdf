// The speed-up offer in the real game: its buttons and price by the piece
// and the wait left, finishing for diamonds or an advert, and the form
// closing by itself when the piece's timer ends or the piece leaves.
#include <gtest/gtest.h>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/BuildBoxEntity.h"
#include "OfferFormsFixture.h"
#include "frame/kits/CountDown.h"
#include "frame/tables/GameConstant.h"
#include "services/AdsExtension.h"
#include "store/SpeedForm.h"

namespace {

using Mossvale::BoxEntity;
using Mossvale::BoxStatus;
using Mossvale::SpeedForm;
using Mossvale::UIFormId;

constexpr int Mansion = 6309;  // a level-9 building: an hour's work
constexpr int HayBush = 1204;  // a plant with harvests left regrows
constexpr int BuildRow = 25, BuildCol = 7;
constexpr int PlantRow = 26, PlantCol = 6;

class SpeedFormTest : public OfferFormsFixture {
protected:
    // A building whose work ends `seconds` after the start.
    void Building(int seconds) { Put(Mansion, BuildRow, BuildCol, 1, 0, StartClockMs + seconds * 1000LL + 500); }
    void Plant(int seconds) { Put(HayBush, PlantRow, PlantCol, 2, 0, StartClockMs + seconds * 1000LL + 500); }
    BoxEntity* TheBuilding() const { return At(BuildRow, BuildCol); }
    BoxEntity* ThePlant() const { return At(PlantRow, PlantCol); }
    SpeedForm* Open(BoxEntity* piece) {
        Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, UIFormId::SpeedForm, std::any(piece));
        Settle();
        return Form<SpeedForm>(UIFormId::SpeedForm);
    }
    void CloseIt() {
        if (auto* form = Form<SpeedForm>(UIFormId::SpeedForm)) form->Close();
        Settle();
    }
};

// Buttons and price by the piece and the seconds left at the opening. The
// boot takes a second or two of the wait, which moves no case over a step.
TEST_F(SpeedFormTest, TheButtonsAndThePriceFollowThePieceAndTheWaitLeft) {
    struct Case {
        const char* name;
        bool plant;
        int seconds;
        bool stop, ads;
        float stopX, diamondX, adsX;
        int price;
    };
    const std::vector<Case> cases = {
        {"building 1860 s", false, 1860, true, false, -100, 100, 0, 31},
        {"building 1800 s", false, 1800, true, true, -180, 0, 180, 30},
        {"plant with cuts 1800 s", true, 1800, false, true, 0, -100, 100, 30},
        {"plant with cuts 1860 s", true, 1860, false, false, 0, 0, 0, 31},
        {"building 61 s", false, 61, true, true, -180, 0, 180, 1},
        {"plant at a wait worth 90", true, 5370, false, false, 0, 0, 0, 50},
        {"building at a wait worth 90", false, 5370, true, false, -100, 100, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Building(c.seconds);
        Plant(c.seconds);
        reports.lines.clear();
        ASSERT_NO_FATAL_FAILURE(BootOffers());
        BoxEntity* piece = c.plant ? ThePlant() : TheBuilding();
        ASSERT_NE(piece, nullptr);
        ASSERT_NE(piece->GetCountDown(), nullptr);
        SpeedForm* form = Open(piece);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->StopBtnShown(), c.stop);
        EXPECT_TRUE(form->DiamondBtnShown());
        EXPECT_EQ(form->AdsBtnShown(), c.ads);
        if (c.stop) {
            EXPECT_EQ(form->StopBtnPosition(), (Engine::Vec2{c.stopX, -85}));
        }
        EXPECT_EQ(form->DiamondBtnPosition(), (Engine::Vec2{c.diamondX, -85}));
        if (c.ads) {
            EXPECT_EQ(form->AdsBtnPosition(), (Engine::Vec2{c.adsX, -85}));
        }
        EXPECT_EQ(form->Diamond(), c.price);
        EXPECT_EQ(form->DiamondShown(), std::to_string(c.price));
        EXPECT_EQ(Reported(AdsVideo(5)), c.ads ? 1 : 0);
        EXPECT_EQ(form->AdsShown(), "Watch Ads");
    }
    // The time reads minutes and seconds up to an hour, then hours too.
    SpeedForm* form = Form<SpeedForm>(UIFormId::SpeedForm);
    form->CountDown(3600);
    EXPECT_EQ(form->TimeShown(), "60:00");
    form->CountDown(3601);
    EXPECT_EQ(form->TimeShown(), "01:00:01");
}

// Thirty seconds or less finish for nothing.
TEST_F(SpeedFormTest, AShortWaitFinishesWithoutSpending) {
    Building(28);
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const int diamonds = Diamonds();
    SpeedForm* form = Open(TheBuilding());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Diamond(), 0);
    ASSERT_TRUE(Tap("SpeedForm", "DiamondBtn"));
    EXPECT_FALSE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::Normal);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Reported("track Diamond_Consume"), 0);
}

// Not ready: the tip, and the form stays; closed early: nothing; rewarded:
// the building is done and the form closes.
TEST_F(SpeedFormTest, AnAdvertPaysOnlyWhenItsRewardIsEarned) {
    ads->load = TestAdsService::Load::Wait;
    Building(1200);
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const int diamonds = Diamonds();
    ASSERT_NE(Open(TheBuilding()), nullptr);

    ASSERT_TRUE(Tap("SpeedForm", "AdsBtn"));
    ASSERT_TRUE(Script("wait-until form-open 105 within 1"));
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized(Mossvale::AdsExtension::NotReadyTip)});
    EXPECT_TRUE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::CountDown);
    EXPECT_EQ(SdkEvents(), std::vector<std::string>{"Ads_SpeedUp"});

    ads->FinishLoads(true);
    ads->show = TestAdsService::Show::CloseEarly;
    ASSERT_TRUE(Tap("SpeedForm", "AdsBtn"));
    Frames(5);
    EXPECT_EQ(ads->Shows(Unit1), 1);
    EXPECT_TRUE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::CountDown);

    ads->FinishLoads(true);
    ads->show = TestAdsService::Show::RewardThenClose;
    ASSERT_TRUE(Tap("SpeedForm", "AdsBtn"));
    Frames(5);
    EXPECT_EQ(ads->Shows(Unit1), 2);
    EXPECT_FALSE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::Normal);
    EXPECT_EQ(Diamonds(), diamonds);
}

// The form holds its piece by a handle: a timer that ends, or a piece that
// leaves the board, closes it, and no diamonds go for work already over.
TEST_F(SpeedFormTest, TheFormClosesWhenThePiecesTimerEndsOrThePieceLeaves) {
    Building(40);
    Plant(600);
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    const int diamonds = Diamonds();
    const int freeSlots = Wallet().CurWork();
    SpeedForm* form = Open(TheBuilding());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Script("wait-until form-open 120 == false within 45"));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::Normal);
    EXPECT_EQ(Wallet().CurWork(), freeSlots + 1) << "the building's slot comes back once";
    form->DiamondBtnClick();
    form->StopBtnClick();
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Wallet().CurWork(), freeSlots + 1);

    ASSERT_NE(Open(ThePlant()), nullptr);
    Board().RemoveBox(ThePlant());
    Settle();
    EXPECT_FALSE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(Diamonds(), diamonds);
}

// Through touches: a player with 100 diamonds taps a level-9 building
// started 20 minutes ago, then the diamond button.
TEST_F(SpeedFormTest, TappingABuildingThenItsDiamondButtonFinishesItForThePriceAtTheTap) {
    user.Diamond = 100;
    Building(2400);
    LookAt(BuildRow, BuildCol);
    ASSERT_NO_FATAL_FAILURE(BootOffers());
    ASSERT_TRUE(Script("tap " + TileOf(BuildRow, BuildCol) + "\nwait 0.5"));
    SpeedForm* form = Form<SpeedForm>(UIFormId::SpeedForm);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(form->Diamond(), 40);
    EXPECT_EQ(form->DiamondShown(), "40");
    EXPECT_EQ(form->TimeShown().substr(0, 3), "39:") << form->TimeShown();

    const int left = TheBuilding()->GetCountDown()->LeftTime();
    ASSERT_TRUE(Tap("SpeedForm", "DiamondBtn"));
    EXPECT_FALSE(IsOpen(UIFormId::SpeedForm));
    EXPECT_EQ(TheBuilding()->Status(), BoxStatus::Normal);
    EXPECT_EQ(Diamonds(), 100 - Mossvale::GameConstant::TimeToDiamond(left));
    EXPECT_EQ(Reported(DiamondConsume(6, 40, 60)), 1);
    EXPECT_EQ(OnDisk<Mossvale::UserData>(Mossvale::SaveKeys::User).Diamond, 60);
}

}  // namespace
