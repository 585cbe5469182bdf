// The shipped palace and land forms in the real game: the producing
// palace's form (the time left, its diamond price of at most 30, the advert
// from half an hour on, finishing now), the grey palace's form, the star
// form's tap to close, and buying a special land for diamonds.
#include <gtest/gtest.h>

#include "board/palace/LandForm.h"
#include "board/palace/PalaceReward.h"
#include "board/palace/PalaceStarPanel.h"
#include "board/palace/PlaceForm.h"
#include "board/palace/PlaceLockForm.h"
#include "board/palace/PlaceStarForm.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "startup/IslandSaveFixture.h"
#include "tov/core/Game.h"
#include "tov/platform/AdsComponent.h"

namespace {

using Mossvale::BoxStatus;
using Mossvale::PalaceBoxEntity;
using Mossvale::UIFormId;

constexpr int Palace = 1701;
constexpr int PalaceRow = 25, PalaceCol = 7;
// The opening quote is part of this text and is not closed here, so each use has to append the
// rest of the path and the closing quote.
const std::string Forms = "\"UI Form Instances/UI Group - Default/";

// An advert network whose adverts are ready and pay, or fail to show.
class ReadyAds final : public TovFramework::AdsComponent {
public:
    bool IsReady(const std::string&, TovFramework::AdsType) const override { return true; }
    // The answer is given inside the call itself, so `pays` has to be set before the button is
    // tapped.
    void ShowAds(const std::string& unit, TovFramework::AdsType, TovFramework::AdsCallback done, int) override {
        ++shown;
        done(unit, pays);
    }
    bool pays = true;
    int shown = 0;
};

class PalaceForms : public IslandSaveFixture {
protected:
    PalaceBoxEntity* ThePalace() const { return At<PalaceBoxEntity>(PalaceRow, PalaceCol); }
    template <class T>
    T* Form(UIFormId id) const {
        // Gives null when the form is not open or is of another type, so tests assert on it before
        // use.
        return dynamic_cast<T*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, id));
    }
    // A built palace whose production ends `seconds` from the start, with the camera on it.
    void Producing(int seconds) {
        // The end time is in milliseconds, half a second past the whole second: 600 becomes the
        // start plus 600500. The LL suffix keeps the multiplication in 64 bits.
        Put(Palace, PalaceRow, PalaceCol, 1, 0, StartClockMs + seconds * 1000LL + 500);
        LookAt(PalaceRow, PalaceCol);
    }
    ::testing::AssertionResult TapPalace() { return Script("tap " + TileOf(PalaceRow, PalaceCol) + "\nwait 0.5"); }
    // A missing text reads as empty, so it fails the comparison instead of crashing the test.
    static std::string Shown(const Engine::Text* text) { return text ? text->GetText() : std::string(); }
};

TEST_F(PalaceForms, TheProducingPalacesFormShowsItsTimePayAndAPriceOfAtMostThirtyDiamonds) {
    Producing(2000);
    // A fatal failure inside BootSaved returns only from BootSaved; the wrapper stops the test
    // too, before it reaches for a palace that is not there.
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_EQ(ThePalace()->Status(), BoxStatus::CountDown);
    ASSERT_TRUE(TapPalace());
    auto* form = Form<Mossvale::PlaceForm>(UIFormId::PlaceForm);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->BuyShown());
    EXPECT_FALSE(form->AdsShown()) << "more than half an hour left";
    EXPECT_EQ(form->BuyBtnPosition(), (Engine::Vec2{0, -73}));
    EXPECT_EQ(form->Diamond(), 30) << "33 by the minute, capped at 30";
    EXPECT_EQ(Shown(form->ExpShown()), "0/60");
    EXPECT_EQ(Shown(form->AttackShown()), "+10%");
    ASSERT_EQ(form->RewardCells().size(), 3u);
    EXPECT_EQ(form->RewardCells()[0]->NumShown(), "20");
    EXPECT_EQ(form->RewardCells()[1]->NumShown(), "1");
    EXPECT_EQ(form->RewardCells()[2]->NumShown(), "2");
    EXPECT_EQ(form->RewardCells()[2]->ImageShown(), "UI_pic_Plant_1_1");

    struct Case {
        int left, price;
    };
    // The price is the time left in minutes, rounded to the nearest, with halves going to the even
    // number, and at most 30. So 91 seconds (1.52) and 90 (1.5) cost 2, 89 (1.48) costs 1, 31
    // (0.52) costs 1, and 30 (0.5) costs 0.
    for (const Case& c : {Case{1801, 30}, Case{1800, 30}, Case{91, 2}, Case{90, 2}, Case{89, 1}, Case{31, 1}, Case{30, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.left);
        form->SetCount(c.left);
        EXPECT_EQ(form->Diamond(), c.price);
        EXPECT_EQ(Shown(form->DiamondShown()), std::to_string(c.price));
    }
    // From half an hour on the advert shows beside the diamonds, once.
    EXPECT_TRUE(form->IsAds());
    EXPECT_TRUE(form->AdsShown());
    // The diamond button stood at x = 0 while it was alone. The steps from 1800 down to 1 must
    // move it aside one time only, to -120.
    EXPECT_EQ(form->BuyBtnPosition(), (Engine::Vec2{-120, -73}));
    EXPECT_EQ(form->AdsBtnPosition(), (Engine::Vec2{120, -73}));
    EXPECT_EQ(Shown(form->CountShown()), "00:00:01");
}

TEST_F(PalaceForms, FinishingNowPaysTheDiamondsWithTheProductionInOneWrite) {
    Producing(600);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(TapPalace());
    auto* form = Form<Mossvale::PlaceForm>(UIFormId::PlaceForm);
    ASSERT_NE(form, nullptr);
    // Ten minutes are left, so the price is 10. It is read from the form before the tap, as the
    // form is closed afterwards.
    const int price = form->Diamond();
    EXPECT_EQ(price, 10);
    const int diamonds = Mossvale::UserInfo::CurUser().Diamond;
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceForm/Panel/Bg/Buttons/BuyBtn\"\nwait 0.3"));
    // A script fails when its expectation does, so a false result here means that form 118 is
    // closed.
    EXPECT_FALSE(Script("expect form-open 118"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, diamonds - price);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::ShowInfo);
    // The lower balance must be on disk together with the palace's BTime of 0. With only one of
    // them saved, a restart would give the production for nothing or take the diamonds for
    // nothing.
    EXPECT_EQ(OnDisk<Mossvale::UserData>(Mossvale::SaveKeys::User).Diamond, diamonds - price);
    EXPECT_EQ(SavedAt(PalaceRow, PalaceCol)->BTime, 0);
}

TEST_F(PalaceForms, TooFewDiamondsKeepTheFormOpenAndTheProductionRunning) {
    Producing(600);
    // The save has to be changed before BootSaved loads it. Three diamonds are too few for the
    // price of 10.
    user.Diamond = 3;
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(TapPalace());
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceForm/Panel/Bg/Buttons/BuyBtn\"\nwait 0.3\nexpect form-open 118"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, 3);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::CountDown);
}

TEST_F(PalaceForms, TheFormClosesItselfWhenTheProductionEnds) {
    Producing(12);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(TapPalace());
    ASSERT_TRUE(Script("expect form-open 118"));
    EXPECT_TRUE(Form<Mossvale::PlaceForm>(UIFormId::PlaceForm)->AdsShown());
    // The production ends 12.5 seconds after the start, and part of that has passed with the tap,
    // so 13 seconds are enough for the form to close without another tap.
    ASSERT_TRUE(Script("wait-until form-open 118 == false within 13"));
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::ShowInfo);
}

TEST_F(PalaceForms, AnAdvertThatPaysFinishesTheProductionAndOneThatFailsChangesNothing) {
    Producing(600);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    auto* ads = app->GetWorld().CreateObject("ReadyAds")->AddComponent<ReadyAds>();
    TovFramework::AdsComponent* shipped = TovFramework::Game::Ads;
    // Game::Ads is a global that outlasts this test, so the former component is kept and put back
    // on the last line.
    TovFramework::Game::Ads = ads;

    // The failing advert comes first, because the paying one ends the production and closes the
    // form that both need.
    ads->pays = false;
    ASSERT_TRUE(TapPalace());
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceForm/Panel/Bg/Buttons/AdsBtn\"\nwait 0.3\nexpect form-open 118"));
    // The count shows that the advert was really asked for; without it a dead button would also
    // leave everything unchanged.
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::CountDown);

    ads->pays = true;
    const int diamonds = Mossvale::UserInfo::CurUser().Diamond;
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceForm/Panel/Bg/Buttons/AdsBtn\"\nwait 0.3"));
    EXPECT_FALSE(Script("expect form-open 118"));
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::ShowInfo);
    // The advert takes the place of the price, so finishing this way must leave the balance alone.
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, diamonds);
    EXPECT_EQ(SavedAt(PalaceRow, PalaceCol)->BTime, 0);
    TovFramework::Game::Ads = shipped;
}

TEST_F(PalaceForms, WithoutAReadyAdvertTheOfferSaysSoAndTheFormStays) {
    Producing(600);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(TapPalace());
    // The tap must have two results at once: the palace form 118 stays open and form 105 opens
    // with the message.
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceForm/Panel/Bg/Buttons/AdsBtn\"\nwait 0.3\nexpect form-open 118\nexpect form-open 105"));
    EXPECT_EQ(ThePalace()->Status(), BoxStatus::CountDown);
}

TEST_F(PalaceForms, TheGreyPalacesFormShowsThePalaceAndTheHousesThatBuildIt) {
    LookAt(PalaceRow, PalaceCol);
    // No palace is put into the save here; the grey one comes with the save the fixture starts
    // from.
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(ThePalace()->IsGray());
    ASSERT_TRUE(TapPalace());
    // Form 124 belongs to a palace with an arrow over it, as the next test shows, so a plain tap
    // must open the lock form without it.
    EXPECT_FALSE(Script("expect form-open 124"));
    auto* form = Form<Mossvale::PlaceLockForm>(UIFormId::PlaceLockForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Shown(form->Title()), "Meadow Palace");
    EXPECT_EQ(form->Palace()->Sprite(), "Palace_1");
    ASSERT_EQ(form->HouseImages().size(), 3u);
    for (const Engine::Image* house : form->HouseImages()) EXPECT_EQ(house->Sprite(), "Build_1_5");
    ASSERT_TRUE(Script("tap ui " + Forms + "PlaceLockForm/Panel/Bg/CloseBtn\"\nwait 0.3"));
    EXPECT_FALSE(Script("expect form-open 122"));
}

TEST_F(PalaceForms, TheArrowOverTheGreyPalaceGivesWayToAWordOnHowItIsBuilt) {
    LookAt(PalaceRow, PalaceCol);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    Mossvale::UIExtension::OpenGrayPalaceArrowTip({&Board(), &Board(), nullptr, nullptr}, Palace);
    // The arrow needs a few frames to appear. It has to be there before the tap, or the tap would
    // be the plain one of the test above.
    Frames(5);
    ASSERT_NE(ThePalace()->GetArrowPanel(), nullptr);
    ASSERT_TRUE(TapPalace());
    EXPECT_TRUE(Script("expect form-open 124\nexpect form-open 122"));
    EXPECT_EQ(ThePalace()->GetArrowPanel(), nullptr);
}

TEST_F(PalaceForms, TheStarFormComparesTheStarsAndClosesOnATapOnceItInvitesOne) {
    // The fifth argument is the progress that the producing palace's form shows as "0/60", so this
    // palace begins two short of its star.
    Put(Palace, PalaceRow, PalaceCol, 1, 58);
    Put(1302, 26, 6);  // 3 more: 61 against 60
    LookAt(PalaceRow, PalaceCol);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(Script("drag " + TileOf(26, 6) + " to " + TileOf(PalaceRow, PalaceCol) + " over 0.6\nwait 0.5"));
    EXPECT_EQ(ThePalace()->Star(), 1);
    auto* form = Form<Mossvale::PlaceStarForm>(UIFormId::PlaceStarForm);
    ASSERT_NE(form, nullptr);
    // The left panel holds the values before the new star and the right one those after it: no
    // star against one, 20 gold against 30, and 10% against 20%.
    EXPECT_EQ(form->LeftPanel()->StarsShown(), 0);
    EXPECT_EQ(form->RightPanel()->StarsShown(), 1);
    EXPECT_EQ(form->LeftPanel()->TextOf("GoldText"), "20");
    EXPECT_EQ(form->RightPanel()->TextOf("GoldText"), "30");
    EXPECT_EQ(form->LeftPanel()->TextOf("AttackText"), "+10%");
    EXPECT_EQ(form->RightPanel()->TextOf("AttackText"), "+20%");
    EXPECT_EQ(form->RightPanel()->TextOf("PlantText"), "x3");
    // Ends with a line break so that an expectation can be added as the next step. The same tap is
    // used twice, with opposite results.
    const std::string panel = "tap ui " + Forms + "PlaceStarForm/Panel\"\nwait 0.1\n";
    EXPECT_FALSE(form->ClickShown());
    // A tap before the invitation is shown must not close the form, so that a hasty tap does not
    // skip the comparison. About a second later the same tap does.
    ASSERT_TRUE(Script(panel + "expect form-open 130"));
    ASSERT_TRUE(Script("wait 1"));
    EXPECT_TRUE(form->ClickShown());
    ASSERT_TRUE(Script(panel + "expect form-open 130 == false"));
}

class LandForms : public IslandSaveFixture {
protected:
    LandForms() : IslandSaveFixture(5) {}
    static constexpr int LandRow = 1, LandCol = 27;  // a magic ball on land 90
    // Counts the pieces on land 90 whose data is still locked, by asking each piece's own tile for
    // its type. It reads the board's data, so it also covers pieces that are out of view.
    int LockedOnLand() const {
        int locked = 0;
        for (const auto& data : Board().BoxDatas()) {
            locked += Board().TileByRC(data->Row(), data->Col())->TileType == 90 && data->Lock();
        }
        return locked;
    }
    // A land without an entry in the map counts as having no clouds, so it does not matter whether
    // they were removed with the entry or left as an empty list.
    int LandClouds() const {
        const auto found = Board().Clouds().find(90);
        return found == Board().Clouds().end() ? 0 : static_cast<int>(found->second.size());
    }
    int OnLand() const {
        int pieces = 0;
        for (const auto& data : Board().BoxDatas()) pieces += Board().TileByRC(data->Row(), data->Col())->TileType == 90;
        return pieces;
    }
};

TEST_F(LandForms, BuyingTheFirstLandForItsDiamondsFreesAllItsPiecesAcrossARestart) {
    LookAt(LandRow, LandCol);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    // The number is taken from the board and compared again after the restart. Requiring more than
    // 10 keeps the later checks from passing on an empty land.
    const int pieces = OnLand();
    ASSERT_GT(pieces, 10);
    EXPECT_EQ(LockedOnLand(), pieces);
    ASSERT_GT(LandClouds(), 0);
    ASSERT_TRUE(Script("tap " + TileOf(LandRow, LandCol) + "\nwait 0.5\nexpect form-open 126"));
    auto* form = dynamic_cast<Mossvale::LandForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, UIFormId::LandForm));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Index(), 0);
    EXPECT_EQ(form->Price()->GetText(), "699");
    EXPECT_EQ(form->Description()->GetText(), "A magic island with 22 treasures on it. Open it with diamonds?");

    ASSERT_TRUE(Script("tap ui " + Forms + "LandForm/Panel/Bg/BuyBtn\"\nwait 0.3\nexpect form-open 126 == false"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, 1000 - 699);
    // The value is a set of bits, not a count: buying the land with index 0 sets bit 1 alone,
    // which is 2.
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockLand, 2);
    EXPECT_EQ(LockedOnLand(), 0) << "reachable or not";
    EXPECT_EQ(LandClouds(), 0);
    EXPECT_FALSE(Board().TileByRC(LandRow, LandCol)->isLock);
    EXPECT_EQ(SavedAt(LandRow, LandCol)->BTime, 0) << "the freed pieces are written with the land";

    // The restart loads everything again from the save, so the checks after it show what was
    // stored and not what was left in memory.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, 1000 - 699);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockLand, 2);
    EXPECT_EQ(OnLand(), pieces);
    EXPECT_EQ(LockedOnLand(), 0);
    EXPECT_EQ(LandClouds(), 0);
    // A second purchase cannot reach the other land's bit.
    Board().UnlockLand(0);
    // The repeated unlock must leave the value at 2; adding the bit again instead of setting it
    // would give 4 and so a different bit.
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockLand, 2);
}

TEST_F(LandForms, TooFewDiamondsBuyNothing) {
    // One diamond below the price of 699, the highest balance that must still be refused.
    user.Diamond = 698;
    LookAt(LandRow, LandCol);
    ASSERT_NO_FATAL_FAILURE(BootSaved());
    ASSERT_TRUE(Script("tap " + TileOf(LandRow, LandCol) + "\nwait 0.5\n"
                       "tap ui " + Forms + "LandForm/Panel/Bg/BuyBtn\"\nwait 0.3\nexpect form-open 126"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, 698);
    EXPECT_EQ(Mossvale::UserInfo::CurMapInfo().UnlockLand, 0);
    // An unchanged balance alone would not rule out a free unlock, so the pieces have to be locked
    // still.
    EXPECT_GT(LockedOnLand(), 0);
}

}  // namespace
