// The explore gift pack's window (form 160) in the real game headless over
// the tests' store: what it shows and reports, a purchase through the
// gateway granting the pack with its flights and recording it on the map, a
// failed purchase granting nothing, a window opened without a pack, a pack
// of board pieces going into the island's bundle, and purchases the store
// delivers again or from an earlier run granted exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExploreBoxFixture.h"
#include "TestAdsService.h"
#include "TestSDKHelper.h"
#include "TestStoreService.h"
#include "board/grid/MapManager.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreMapHelper.h"
#include "explore/MapData.h"
#include "explore/shop/ExploreShopManager.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "services/EventSDKController.h"
#include "startup/AnalyticsRecorders.h"
#include "startup/FrameCapture.h"
#include "store/EventDayForm.h"
#include "store/EventGiftForm.h"
#include "store/GiftBagInfo.h"
#include "store/GoldEffectForm.h"
#include "tov/core/Game.h"
#include "tov/data/RecordJson.h"
#include "tov/ui/UIManager.h"

namespace {

using Mossvale::EventGiftForm;
using Mossvale::ExploreShopManager;
using Mossvale::UIFormId;
using Answer = TestStoreService::Answer;

constexpr const char* Product = "quill_explore_gift";
constexpr int GiftFormId = static_cast<int>(UIFormId::EventGiftForm);
const std::string Window = "UI Form Instances/UI Group - Default/EventGiftForm";

class EventGiftFormTest : public ExploreBoxFixture {
protected:
    EventGiftFormTest() { store->products = {TestStoreService::Product(Product, "$9.99", 9.99)}; }

    void BeforeGate() override {
        TestSDKHelper::Register(app->Types());
        Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
        Frames(1);
        ASSERT_NE(TestSDKHelper::Running(), nullptr);
        TestSDKHelper::Running()->Use(store, ads);
    }

    // An event map played before with two areas open: entering it offers the pack.
    static Mossvale::MapData EventMap() {
        Mossvale::MapData map;
        map.Id = 101;
        map.UnlockArea = 2;
        map.WitchHp = 200;
        map.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
        return map;
    }
    // Boots with the event map in its slot, the real explore shop and the analytics recorded.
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
    void Attach() {
        auto links = Explore().GetLinks();
        links.ui = &ui;
        Explore().SetLinks(links);
        Explore().SetEnemy(&monster);
        Explore().SetShopManager(nullptr);
        Mossvale::EventSDKController::Layers layers;
        layers.analytics = std::make_unique<StoreTest::Analytics>(reports);
        layers.attribution = std::make_unique<StoreTest::Attribution>(reports);
        layers.hook = std::make_unique<StoreTest::Hook>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
    }
    // Enters the event level, where the pack offers itself.
    ::testing::AssertionResult EnterOffered() {
        auto entered = Enter(101);
        if (!entered) return entered;
        auto talked = EndTalk();
        if (!talked) return talked;
        return Script("wait-until form-open 160 within 2\nwait 0.4");
    }

    static EventGiftForm* Form() {
        return dynamic_cast<EventGiftForm*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, UIFormId::EventGiftForm));
    }
    bool Open() { return Form() != nullptr; }
    ::testing::AssertionResult Tap(const std::string& part) {
        return Script("tap ui \"" + Window + "/Panel/Bg/" + part + "\"\nwait 0.1");
    }
    // The reward flights open now, by kind.
    static std::vector<int> Flights() {
        std::vector<int> kinds;
        for (auto* form : TovFramework::Game::UI->GetAllLoadedUIForms()) {
            const auto* flight = dynamic_cast<const Mossvale::GoldEffectForm*>(form);
            if (flight && flight->Args()) kinds.push_back(static_cast<int>(flight->Args()->EffectType));
        }
        return kinds;
    }
    static int Energy() { return Mossvale::UserInfo::CurUser().Energy; }
    int Reported(const std::string& event, const nlohmann::ordered_json& properties) const {
        return reports.Count("track " + event + " " + properties.dump());
    }
    // The player's record as the settings file on disk holds it.
    std::optional<Mossvale::UserData> UserOnDisk() const {
        auto bytes = Engine::Files::ReadAll(root / "save" / "TovFrameworkSetting.dat");
        if (!bytes) return std::nullopt;
        Mossvale::SettingMap settings;
        Mossvale::SettingFileCodec().Decode(*bytes, settings);
        if (!settings.contains(Mossvale::SaveKeys::User)) return std::nullopt;
        Mossvale::UserData user;
        if (!TovFramework::FromJsonText(settings.at(Mossvale::SaveKeys::User), user)) return std::nullopt;
        return user;
    }
    bool GiftButton() {
        Engine::GameObject* button = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/GiftBtn");
        return button && button->ActiveSelf();
    }

    std::shared_ptr<TestStoreService> store = std::make_shared<TestStoreService>();
    std::shared_ptr<TestAdsService> ads = std::make_shared<TestAdsService>();
    StoreTest::Reports reports;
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
    EXPECT_EQ(Mossvale::UserInfo::CurEventMapInfo().GiftId, 0) << "bought on the island: no map records it";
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
