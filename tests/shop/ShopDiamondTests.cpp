// Diamonds bought in the store from the shop's diamond page: the store's
// price texts, a purchase granted without an immediate refresh and reported,
// the save uploaded and the counter refreshed when the flight lands; a
// failure grants nothing; the grant still comes when the shop closed before
// the store answered; only the six diamond products grant; the desktop's
// store shows no price and never answers.
#include <gtest/gtest.h>

#include <memory>

#include "services/NetworkManager.h"
#include "services/PurchaseGrants.h"
#include "store/shop/ShopDiamondGrant.h"
#include "startup/ReturningPlayerFixture.h"
#include "ShopFixture.h"

namespace {

using Answer = TestStoreService::Answer;
using Mossvale::ShopItemType;

// Runs purchases through the real shop window against a store double that answers when the test
// calls Respond, so starting a purchase and settling it are separate steps. The ShopDiamonds tests
// call Boot first, since it starts the game with 10 diamonds and puts the upload recorder in
// place. The outcome is read from four sides: the user's diamond count, the recorder's count, the
// analytics lines in reports and the change events gathered in diamondEvents. The last test runs
// on another fixture, with the store the desktop uses.
constexpr const char* Biggest = "Diamond/Diamond5";

// Takes the network manager's place and counts upload requests instead of carrying them out.
struct Uploads final : Mossvale::NetworkManager {
    explicit Uploads(Engine::Application& app) : NetworkManager(app) {}
    int asked = 0;
    void UploadData() override { ++asked; }
};

class ShopDiamonds : public ShopFixture {
protected:
    // The game goes before the upload recorder it holds.
    ~ShopDiamonds() override {
        // Members of this class are destroyed before those of its bases, so without these resets
        // the recorder would be gone while the game still pointed at it. The ShopFixture
        // destructor then finds app empty and skips its unsubscribing.
        runner.reset();
        app.reset();
    }
    void SetUp() override {
        // Filled before Boot starts the game. Diamond1's product is left out on purpose, so its
        // cell has an empty price text to check.
        store->products = {TestStoreService::Product("quill.60.diamonds", "$0.99", 0.99),
                           TestStoreService::Product("quill.4500.diamonds", "$49.99", 49.99)};
    }
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(BootShop(0, 10));
        // The recorder needs a running application, so it can't be made earlier; the global
        // pointer is then redirected to it.
        recorder = std::make_unique<Uploads>(*app);
        Mossvale::Mossvale::NetworkManager = recorder.get();
    }
    int Uploaded() const { return recorder ? recorder->asked : 0; }
    std::unique_ptr<Uploads> recorder;
};

TEST_F(ShopDiamonds, TheBiggestProductGrantsItsDiamondsReportsThePaymentAndUploads) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NE(OpenShop(4), nullptr);
    EXPECT_EQ(Cell("Diamond/Diamond0")->BtnText(ShopItemType::Free), "$0.99");
    EXPECT_EQ(Cell("Diamond/Diamond1")->BtnText(ShopItemType::Free), "") << "a product the store does not offer";
    const Mossvale::ShopItem* cell = Cell(Biggest);
    EXPECT_EQ(cell->BtnText(ShopItemType::Free), "$49.99");
    EXPECT_EQ(cell->Num(), "x4500");
    EXPECT_EQ(cell->Name(), Localized("Diamond"));
    ASSERT_TRUE(TapCell(Biggest, ShopItemType::Free));
    EXPECT_EQ(TestSDKHelper::Running()->labels,
              (std::vector<std::pair<std::string, std::string>>{{"Buy_Diamond", "4500"}}));
    EXPECT_EQ(store->initiated, std::vector<std::string>{"quill.4500.diamonds"});
    // Drops what booting, opening and tapping reported, so the counts below cover the store's
    // answer alone.
    reports.lines.clear();
    store->Respond(Answer::Deliver);
    // 10 at boot plus 4500 bought; the balance is right at once, while the change event is still
    // to come.
    EXPECT_EQ(Diamonds(), 4510);
    EXPECT_TRUE(diamondEvents.empty()) << "the counter waits for the flight";
    EXPECT_EQ(Uploaded(), 1);
    EXPECT_EQ(reports.Count("add {\"total_revenue\":49.99}"), 1);
    EXPECT_EQ(Tracked("Diamond_Get"), std::vector<std::string>{"Diamond_Get {\"posid\":8,\"num\":4500,\"have\":4510}"});
    EXPECT_EQ(Tracked("purchase"), std::vector<std::string>{"purchase {\"posid\":1,\"num\":49.99}"});
    // The event is due once form 107 has opened and closed again.
    ASSERT_TRUE(Script("wait-until form-open 107 within 1\nwait-until form-open 107 == false within 3\nwait 0.1"));
    EXPECT_EQ(diamondEvents, std::vector<int>{4500});
}

TEST_F(ShopDiamonds, AFailedPurchaseGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NE(OpenShop(4), nullptr);
    ASSERT_TRUE(TapCell(Biggest, ShopItemType::Free));
    store->Respond(Answer::Fail);
    // Leaves time for a wrongly started flight to appear before its absence is checked.
    ASSERT_TRUE(Script("wait 0.2"));
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Uploaded(), 0);
    EXPECT_FALSE(Mossvale::UIExtension::HasUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::GoldEffectForm));
    EXPECT_TRUE(Tracked("purchase").empty());
}

TEST_F(ShopDiamonds, AnAnswerAfterTheShopClosedStillGrantsTheDiamonds) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NE(OpenShop(4), nullptr);
    ASSERT_TRUE(TapCell(Biggest, ShopItemType::Free));
    // The purchase is still open here: the window closes between the tap and the answer.
    ASSERT_TRUE(Script("tap ui " + Path("CloseBtn") + "\nwait 0.3\nexpect form-open 110 == false"));
    store->Respond(Answer::Deliver);
    EXPECT_EQ(Diamonds(), 4510);
    EXPECT_EQ(Uploaded(), 1);
    ASSERT_TRUE(Script("wait-until form-open 107 within 1\nwait-until form-open 107 == false within 3\nwait 0.1"));
    EXPECT_EQ(diamondEvents, std::vector<int>{4500});
}

TEST_F(ShopDiamonds, OnlyTheSixDiamondProductsGrant) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The place counts from 0, so 5 matches the cell Diamond5; an id outside the table gives -1.
    EXPECT_EQ(Mossvale::ShopDiamondGrant::Place("quill.4500.diamonds"), 5);
    EXPECT_EQ(Mossvale::ShopDiamondGrant::Place("quill_weekly_vip"), -1);
    EXPECT_FALSE(Mossvale::ShopDiamondGrant::Grant("quill_lucky_two", std::nullopt));
    // Shaped like a diamond product but not one of the six, so the id is matched whole.
    EXPECT_FALSE(Mossvale::ShopDiamondGrant::Grant("quill.5000.diamonds", std::nullopt));
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Uploaded(), 0);
    // A delivery of an earlier run goes through the product-grant table, without a flight.
    EXPECT_TRUE(Mossvale::Mossvale::PurchaseGrants->GrantProduct("quill.60.diamonds", Mossvale::GrantWay::Restored));
    // 10 plus 60.
    EXPECT_EQ(Diamonds(), 70);
    EXPECT_FALSE(Mossvale::UIExtension::HasUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::GoldEffectForm));
}

// The desktop's store as shipped sells nothing: no price and no answer.
using DesktopDiamonds = ReturningPlayerFixture;

TEST_F(DesktopDiamonds, TheDesktopStoreShowsNoPriceAndNeverAnswers) {
    ASSERT_NO_FATAL_FAILURE(BootReturning(30, 0, 5));
    const int diamonds = Mossvale::UserInfo::CurUser().Diamond;
    Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopForm, std::int32_t{4});
    ASSERT_TRUE(Script("wait-until form-open 110 within 1\nwait 0.4"));
    // Kept without quotes because Find takes it bare, while the tap script below adds them.
    const std::string cell = "UI Form Instances/UI Group - Default/ShopForm/Panel/Bg/Pages/Diamond/Diamond5";
    const auto* item = app->GetWorld().Find(cell)->GetComponent<Mossvale::ShopItem>();
    EXPECT_EQ(item->BtnText(ShopItemType::Free), "");
    ASSERT_TRUE(Script("tap ui \"" + cell + "/Btns/Free\"\nwait 1"));
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Diamond, diamonds);
    EXPECT_FALSE(Mossvale::UIExtension::HasUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::GoldEffectForm));
}

}  // namespace
