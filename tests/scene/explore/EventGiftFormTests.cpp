// The explore gift pack's window (form 160) in the real game headless over
// the tests' store: what it shows and reports, a purchase through the
// gateway granting the pack with its flights and recording it on the map, a
// failed purchase granting nothing, a window opened without a pack, a pack
// of board pieces going into the island's bundle, an answer that comes on
// another map recorded on the event map, and purchases the store
// delivers again or from an earlier run granted exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "GiftStoreFixture.h"
#include "board/grid/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreMapHelper.h"
#include "explore/MapData.h"
#include "explore/shop/ExploreShopManager.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIFormId.h"
#include "startup/FrameCapture.h"
#include "store/EventDayForm.h"
#include "store/GiftBagInfo.h"

namespace {

using Mossvale::EventGiftForm;
using Mossvale::ExploreShopManager;
using Mossvale::UIFormId;
using Answer = TestStoreService::Answer;

constexpr int GiftFormId = static_cast<int>(UIFormId::EventGiftForm);

class EventGiftFormTest : public GiftStoreFixture {
protected:
    // An event map played before with two areas open: entering it offers the pack.
    static Mossvale::MapData EventMap() {
        Mossvale::MapData map;
        map.Id = 101;
        map.UnlockArea = 2;
        map.WitchHp = 200;
        map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
        return map;
    }
    // Boots with the event map in its slot.
    void BootWith(std::optional<Mossvale::MapData> event = EventMap()) {
        Seed seed;
        seed.event = std::move(event);
        BootReturning(seed);
        Attach();
    }
    // A restart on the same save and the same store account.
    void Reboot() {
        Quit();
        BootOnSave();
        Attach();
    }
    // Enters the event level, where the pack offers itself.
    ::testing::AssertionResult EnterOffered() {
        auto entered = Enter(101);
        if (!entered) return entered;
        auto talked = EndTalk();
        if (!talked) return talked;
        return Script("wait-until form-open 160 within 2\nwait 0.4");
    }
    static EventGiftForm* Form() { return GiftForm(); }
    bool Open() { return Form() != nullptr; }
    ::testing::AssertionResult Tap(const std::string& part) { return TapGift(part); }
};

TEST_F(EventGiftFormTest, ThePackShowsItsNameStorePriceDiscountAndRewardsAndReportsItsPage) {
    BootWith();
    ASSERT_TRUE(EnterOffered());
    EventGiftForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GiftShown(), "Adventure Gift");
    EXPECT_EQ(form->PriceShown(), "$9.99") << "the store's own price text";
    EXPECT_EQ(form->PriceOffShown(), "50% off");
    EXPECT_EQ(form->RewardOneShown(), "x1288");
    EXPECT_EQ(form->RewardTwoShown(), "x888");
    EXPECT_EQ(form->RewardOnePicture(), "UI_icon_power3");
    EXPECT_EQ(form->RewardTwoPicture(), "UI_pic_Diamonds_7");
    EXPECT_EQ(Reported("page_show", {{"posid", 25}}), 1);

    SDL_Surface* image = CaptureFrame(*backend, "EventGiftForm", [this] { Frames(1); });
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->w, 0);
    SDL_FreeSurface(image);
}

TEST_F(EventGiftFormTest, APurchaseGrantsThePackWithTwoFlightsRecordsItOnTheMapAndCloses) {
    BootWith();
    const int energy = Energy(), diamonds = Diamonds();
    ASSERT_TRUE(EnterOffered());
    ASSERT_TRUE(GiftButton());
    store->answer = Answer::Deliver;
    ASSERT_TRUE(Tap("BuyBtn"));

    EXPECT_EQ(store->initiated, std::vector<std::string>{Product});
    EXPECT_EQ(Energy(), energy + 1288);
    EXPECT_EQ(Diamonds(), diamonds + 888);
    std::vector<int> flights = Flights();
    std::sort(flights.begin(), flights.end());
    EXPECT_EQ(flights, (std::vector<int>{2, 3})) << "a flight of diamonds and one of energy";
    EXPECT_FALSE(Open());
    EXPECT_EQ(Reported("purchase", {{"posid", 11}, {"num", 9.99}}), 1);
    EXPECT_EQ(Reported("Diamond_Get", {{"posid", 12}, {"num", 888}, {"have", diamonds + 888}}), 1);
    EXPECT_EQ(Explore().CurMapData().GiftId, 1);
    EXPECT_FALSE(GiftButton());
    EXPECT_FALSE(Explore().Shop().ShowEnergyForm()) << "no further offer on this map";

    // One write holds the record, the grants and the transaction: a kill now loses nothing.
    const auto map = OnDisk(Mossvale::SaveKeys::EventMap);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GiftId, 1);
    const auto user = UserOnDisk();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Energy, energy + 1288);
    EXPECT_EQ(user->Diamond, diamonds + 888);
    EXPECT_EQ(store->confirmed.size(), 1u);

    ASSERT_TRUE(Script("wait 1.5"));
    EXPECT_TRUE(Flights().empty()) << "both flights landed";
}

TEST_F(EventGiftFormTest, AFailedOrCancelledPurchaseGrantsNothingAndTheWindowStays) {
    BootWith();
    const int energy = Energy(), diamonds = Diamonds();
    ASSERT_TRUE(EnterOffered());
    for (Answer answer : {Answer::Fail, Answer::Cancel}) {
        store->answer = answer;
        ASSERT_TRUE(Tap("BuyBtn"));
        EXPECT_TRUE(Open());
        EXPECT_EQ(Energy(), energy);
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_TRUE(Flights().empty());
        EXPECT_EQ(Explore().CurMapData().GiftId, 0);
        EXPECT_EQ(reports.Count("track purchase"), 0);
    }
    store->answer = Answer::Deliver;
    ASSERT_TRUE(Tap("BuyBtn"));
    EXPECT_EQ(Energy(), energy + 1288) << "the window that stayed still sells";
    EXPECT_FALSE(Open());
}

// The store answers after the player has left the event map for level 1:
// the purchase is the event map's, and level 1's map stays as it was.
TEST_F(EventGiftFormTest, AnAnswerThatComesOnAnotherMapIsRecordedOnTheEventMap) {
    BootWith();
    const int energy = Energy();
    ASSERT_TRUE(EnterOffered());
    store->answer = Answer::Nothing;
    ASSERT_TRUE(Tap("BuyBtn"));
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(EndTalk());
    store->Respond(Answer::Deliver);
    ASSERT_TRUE(Script("wait 0.2"));

    EXPECT_EQ(Energy(), energy + 1288);
    EXPECT_EQ(Explore().CurMapData().Id, 1);
    EXPECT_EQ(Explore().CurMapData().GiftId, 0);
    const auto event = OnDisk(Mossvale::SaveKeys::EventMap);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GiftId, 1);
    ASSERT_TRUE(Leave());
    ASSERT_TRUE(Enter(101));
    ASSERT_TRUE(EndTalk());
    ASSERT_TRUE(Script("wait 1"));
    EXPECT_FALSE(Open()) << "the pack is not offered again";
    EXPECT_FALSE(GiftButton());
}

TEST_F(EventGiftFormTest, OpenedWithoutAPackItClosesAtOnce) {
    BootWith();
    for (const std::any& given : {std::any{}, std::any{2}, std::any{std::string("Adventure Gift")}}) {
        Mossvale::IUIExtension().OpenUIForm(GiftFormId, given);
        Frames(2);
        EXPECT_FALSE(Open());
    }
    EXPECT_EQ(reports.Count("track page_show"), 0);
}

// A pack of board pieces: the pieces go into the island's bundle one by one,
// and the bundle panel leaves for the island once the window has gone.
TEST_F(EventGiftFormTest, BoardPiecesGoIntoTheIslandsBundleAndGoldIsReportedFromSource13) {
    BootWith();
    constexpr int Piece = 1301;
    Mossvale::GiftBagInfo pack;
    pack.ID = 7;
    pack.Reward1 = {1, 50};
    pack.Reward2 = {Piece, 2};
    pack.OffPrice = 30;
    pack.ProductId = Product;
    pack.Price = 4.99f;
    pack.Name = "Adventure Gift";
    const int gold = Gold();
    const auto bundles = Mossvale::UserInfo::CurMapInfo().RewardBoxs.size();
    Mossvale::IUIExtension().OpenUIForm(GiftFormId, pack);
    ASSERT_TRUE(Script("wait-until form-open 160 within 1\nwait 0.4"));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->RewardOnePicture(), "UI_pic_Gold_7");
    EXPECT_EQ(Form()->RewardTwoPicture(), Mossvale::Mossvale::MapManager->GetPicSprite(Piece));
    EXPECT_EQ(Form()->RewardTwoShown(), "x2");

    store->answer = Answer::Deliver;
    ASSERT_TRUE(Tap("BuyBtn"));
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(Reported("Gold_Get", {{"posid", 13}, {"num", 50}, {"have", gold + 50}}), 1);
    const auto& boxes = Mossvale::UserInfo::CurMapInfo().RewardBoxs;
    ASSERT_EQ(boxes.size(), bundles + 1);
    EXPECT_EQ(boxes.back().Ids, (std::vector<int>{Piece, Piece}));
    EXPECT_EQ(Reported("purchase", {{"posid", 17}, {"num", 4.99}}), 1);
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().GiftId, 7) << "bought away from the map: the event map records it";
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo().GiftId, 0);
    EXPECT_TRUE(Script("wait-until form-open 117 == false within 4")) << "the bundle went to the island";
}

// The store delivers again a purchase whose confirmation was lost, and
// delivers at start-up one paid in a run that ended before the delivery:
// each is granted once, the second at the first entry to the island, with
// the pack recorded on the event map.
TEST_F(EventGiftFormTest, RedeliveredAndEarlierPurchasesAreGrantedExactlyOnce) {
    BootWith();
    const int energy = Energy(), diamonds = Diamonds();
    ASSERT_TRUE(EnterOffered());
    store->loseConfirmations = true;
    store->answer = Answer::Deliver;
    ASSERT_TRUE(Tap("BuyBtn"));
    ASSERT_TRUE(Leave());
    Reboot();
    EXPECT_EQ(Energy(), energy + 1288) << "the redelivery grants nothing more";
    EXPECT_EQ(Diamonds(), diamonds + 888);

    // A fresh event map, and a purchase paid before the game stopped.
    store->loseConfirmations = false;
    store->pending.clear();
    Quit();
    Seed seed;
    seed.event = EventMap();
    store->PaidEarlier(Product);
    BootReturning(seed);
    Attach();
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().GiftId, 1);
    EXPECT_EQ(Energy(), energy + 1288);
    EXPECT_EQ(Diamonds(), Mossvale::UserData{}.Diamond + 888);
    EXPECT_TRUE(store->pending.empty()) << "confirmed once granted";
    const auto map = OnDisk(Mossvale::SaveKeys::EventMap);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GiftId, 1);
    Reboot();
    EXPECT_EQ(Energy(), energy + 1288) << "granted once";
}

// The event's information window: the season's banner at its own size, and
// both its close button and a tap beside its panel close it.
TEST_F(EventGiftFormTest, TheEventDayWindowShowsTheBannerAndClosesByItsButtonOrBesideItsPanel) {
    BootWith();
    const std::string day = "UI Form Instances/UI Group - Default/EventDayForm";
    for (const std::string& close : {"tap ui \"" + day + "/Panel/Bg/CloseBtn\"", std::string("tap screen 20 20")}) {
        ASSERT_TRUE(Script("open-form 162\nwait-until form-open 162 within 1\nwait 0.4"));
        auto* form = dynamic_cast<Mossvale::EventInfoForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, UIFormId::EventDayForm));
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->Head(), nullptr);
        EXPECT_EQ(form->Head()->Sprite(), Mossvale::UIExtension::GetHeadSprite().value_or("none"));
        EXPECT_EQ(Engine::RectTransform::Of(form->Head()->GetGameObject()).SizeDelta(), (Engine::Vec2{700, 120})) << "the banner's own size";
        ASSERT_TRUE(Script(close + "\nwait 0.5\nexpect form-open 162 == false")) << close;
    }
}

}  // namespace
