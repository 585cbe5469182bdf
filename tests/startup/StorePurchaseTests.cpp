// Store purchases in the real game: requests through the gateway to the
// store controller over the tests' store, the answers forms get, the
// subscriber state from receipts, purchases of an earlier run granted at the
// first entry to the island, and the desktop's store as shipped.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "services/IAPController.h"
#include "services/PurchaseGrants.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "StoreFixture.h"
#include "frame/startup/Mossvale.h"

namespace {

using TovFramework::Game;
using TovFramework::ProductType;
using Answer = TestStoreService::Answer;

constexpr const char* Diamonds60 = "quill.60.diamonds";
constexpr const char* Weekly = "quill_weekly_vip";
constexpr const char* Monthly = "quill_monthly_vip";

int LogLines(const std::filesystem::path& folder, const std::string& fragment) {
    std::ifstream in(folder / "mossvale.log");
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(fragment) != std::string::npos;
    return count;
}

class PurchaseTest : public StoreFixture {
protected:
    void SetUp() override {
        store->products = {TestStoreService::Product(Diamonds60, "$0.99", 0.99),
                           TestStoreService::Product("quill.120.diamonds", "$1.99", 1.99),
                           TestStoreService::Product(Weekly, "$2.99", 2.99, ProductType::Subscription),
                           TestStoreService::Product(Monthly, "$9.99", 9.99, ProductType::Subscription)};
    }
    // Every answer a request got, as "<tag> <id> <success>".
    TovFramework::PurchaseCallback Recorder(const std::string& tag) {
        return [this, tag](const std::string& id, bool success) {
            answers.push_back(tag + " " + id + (success ? " true" : " false"));
        };
    }
    static Mossvale::GameManager& Wallet() { return *Mossvale::Mossvale::GameManager; }
    std::vector<std::string> answers;
};

// The catalogue reaches the store in its fixed order, each entry with the
// kind its position gives.
TEST_F(PurchaseTest, TheStoreStartsWithTheCatalogueInOrderAndTheKindsByPosition) {
    BootWithDoubles();
    ToIsland();
    ASSERT_EQ(store->registered.size(), 27u);
    EXPECT_EQ(store->registered.front().id, "quill.60.diamonds");
    EXPECT_EQ(store->registered.back().id, "quill_lucky_two");
    for (std::size_t i = 0; i < store->registered.size(); ++i) {
        EXPECT_EQ(store->registered[i].id, Mossvale::IAPController::ProductIds[i]);
        const bool subscription = i == 6 || i == 7;
        EXPECT_EQ(store->registered[i].type, subscription ? ProductType::Subscription : ProductType::Consumable) << i;
    }
    EXPECT_EQ(Mossvale::IAPController::ProductIds[6], Weekly);
    EXPECT_EQ(Mossvale::IAPController::ProductIds[7], Monthly);
    EXPECT_EQ(Wallet().GetProductPrices(Diamonds60), "$0.99");
}

// A quick second tap while the first purchase runs is dropped: one purchase, one answer.
TEST_F(PurchaseTest, TwoRequestsBackToBackMakeOnePurchaseAndOneAnswer) {
    BootWithDoubles();
    ToIsland();
    Game::SDK->BuyProduct(Diamonds60, Recorder("first"));
    Game::SDK->BuyProduct(Diamonds60, Recorder("second"));
    EXPECT_EQ(store->initiated, std::vector<std::string>{Diamonds60});
    store->Respond(Answer::Deliver);
    Frames(3);
    EXPECT_EQ(answers, std::vector<std::string>{"first quill.60.diamonds true"});
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"T1"});
    EXPECT_TRUE(store->pending.empty());
}

// A request before the store has started is neither kept nor answered, not
// even when the store then delivers that product.
TEST_F(PurchaseTest, ARequestBeforeTheStartIsNeverStoredOrAnswered) {
    store->start = TestStoreService::Start::Wait;
    store->products.push_back(TestStoreService::Product("quill_new_island_pack", "$4.99", 4.99));
    BootWithDoubles();
    ToIsland();
    Game::SDK->BuyProduct("quill_new_island_pack", Recorder("early"));
    EXPECT_TRUE(store->initiated.empty());
    store->PaidEarlier("quill_new_island_pack");
    store->FinishStart(true);
    Frames(3);
    EXPECT_TRUE(answers.empty());
    // Delivered with no request waiting, and nothing registered to grant it.
    EXPECT_EQ(store->pending.size(), 1u);
}

// A product this store does not sell keeps its callback and never answers;
// no purchase is running, so the next one goes ahead.
TEST_F(PurchaseTest, AProductTheStoreDoesNotSellIsNeverAnsweredAndBlocksNothing) {
    BootWithDoubles();
    ToIsland();
    Game::SDK->BuyProduct("quill_remove_ad", Recorder("pass"));
    EXPECT_TRUE(store->initiated.empty());
    Game::SDK->BuyProduct(Diamonds60, Recorder("diamonds"));
    EXPECT_EQ(store->initiated, std::vector<std::string>{Diamonds60});
    store->Respond(Answer::Deliver);
    EXPECT_EQ(answers, std::vector<std::string>{"diamonds quill.60.diamonds true"});
}

// A failed or cancelled purchase answers false and lets the next one start.
TEST_F(PurchaseTest, AFailedOrCancelledPurchaseAnswersFalseAndClearsTheRunningPurchase) {
    BootWithDoubles();
    ToIsland();
    for (const Answer how : {Answer::Fail, Answer::Cancel}) {
        answers.clear();
        Game::SDK->BuyProduct(Diamonds60, Recorder("buy"));
        store->Respond(how);
        EXPECT_EQ(answers, std::vector<std::string>{"buy quill.60.diamonds false"});
    }
    EXPECT_EQ(store->initiated.size(), 2u);
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(reports.Count("attribution purchase"), 0);
}

// A deferred purchase is logged and keeps running until the store decides.
TEST_F(PurchaseTest, ADeferredPurchaseIsLoggedAndAnsweredWhenTheStoreDelivers) {
    BootWithDoubles();
    ToIsland();
    Game::SDK->BuyProduct(Diamonds60, Recorder("buy"));
    store->Respond(Answer::Defer);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(LogLines(root / "save", "Purchase deferred: quill.60.diamonds"), 1);
    store->Respond(Answer::Deliver);
    EXPECT_EQ(answers, std::vector<std::string>{"buy quill.60.diamonds true"});
}

// The newest request's callback answers; the earlier one is not called again.
TEST_F(PurchaseTest, ASecondPurchaseOfAProductAnswersTheNewestCallback) {
    BootWithDoubles();
    ToIsland();
    Game::SDK->BuyProduct(Diamonds60, Recorder("first"));
    store->Respond(Answer::Deliver);
    Game::SDK->BuyProduct(Diamonds60, Recorder("second"));
    store->Respond(Answer::Deliver);
    EXPECT_EQ(answers, (std::vector<std::string>{"first quill.60.diamonds true", "second quill.60.diamonds true"}));
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(reports.Count("attribution purchase USD"), 2);
}

// Inside a subscription's callback the wallet already finds it subscribed;
// the purchase is reported once, with its subscription.
TEST_F(PurchaseTest, ASubscriptionIsSubscribedInsideItsCallbackAndReportedOnce) {
    BootWithDoubles();
    ToIsland();
    EXPECT_FALSE(Wallet().IsSubscribed(Weekly));
    bool subscribedInside = false;
    Game::SDK->BuyProduct(Weekly, [&](const std::string& id, bool success) {
        subscribedInside = success && Wallet().IsSubscribed(id);
    });
    store->Respond(Answer::Deliver);
    EXPECT_TRUE(subscribedInside);
    EXPECT_EQ(reports.Count("attribution purchase USD T1"), 1);
    EXPECT_EQ(reports.Count("attribution subscription quill_weekly_vip"), 1);
}

// A receipt of the monthly subscription makes a subscriber at the start.
TEST_F(PurchaseTest, AMonthlyReceiptMakesASubscriberWhenTheStoreStarts) {
    store->Subscribed(Monthly);
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Wallet().Vip());
    EXPECT_TRUE(Wallet().IsSubscribed(Monthly));
    EXPECT_EQ(Wallet().EnergeMax(), Mossvale::GameConstant::MaxEnergy + 20);
}

// A store that fails to start leaves the player no subscriber, shows no
// prices, answers nothing, and is not asked again.
TEST_F(PurchaseTest, AFailedStartMakesNoSubscriberAndIsNotRetried) {
    store->Subscribed(Monthly);
    store->start = TestStoreService::Start::Fail;
    BootWithDoubles();
    ToIsland();
    ASSERT_TRUE(Script("wait 5"));
    EXPECT_EQ(store->initializations, 1);
    EXPECT_FALSE(Wallet().Vip());
    EXPECT_FALSE(Wallet().IsSubscribed(Monthly));
    EXPECT_EQ(Wallet().GetProductPrices(Diamonds60), "");
    Game::SDK->BuyProduct(Diamonds60, Recorder("buy"));
    EXPECT_TRUE(store->initiated.empty());
    EXPECT_TRUE(answers.empty());
}

class EarlierPurchaseTest : public PurchaseTest {
protected:
    // The test's own grant of the 60 diamonds, recording how it was asked.
    void RegisterDiamonds() {
        Mossvale::Mossvale::PurchaseGrants->Register(Diamonds60, [this](Mossvale::GrantWay way) {
            ways.push_back(way);
            Mossvale::Mossvale::GameManager->AddDiamond(60, true);
        });
    }
    int Diamonds() const { return Mossvale::UserInfo::CurUser().Diamond; }
    std::vector<Mossvale::GrantWay> ways;
};

// Paid in an earlier run that ended before the grant (the shop's own diamond
// grant, from the product-grant table): nothing happens during
// the preload, then at the first entry to the island the diamonds are
// granted once without a flight and only then confirmed; the next start
// grants nothing more.
TEST_F(EarlierPurchaseTest, AnEarlierRunsDiamondsAreGrantedOnceAtTheFirstEntryAndThenConfirmed) {
    store->PaidEarlier(Diamonds60);
    BootWithDoubles();
    const int before = Diamonds();
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2\nwait 0.5"));
    EXPECT_EQ(store->initializations, 1);
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(Diamonds(), before);
    ToIsland();
    EXPECT_EQ(Diamonds(), before + 60);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"T1"});
    EXPECT_TRUE(store->pending.empty());
    EXPECT_FALSE(Mossvale::UIExtension::HasUIForm(*Game::UI, Mossvale::UIFormId::GoldEffectForm));
    EXPECT_EQ(reports.Count("attribution purchase"), 0);

    backend->Inject(Engine::QuitEvent{});
    Frames(1);
    Quit();
    BootWithDoubles();
    ToIsland();
    EXPECT_EQ(Diamonds(), before + 60);
}

// A delivery whose confirmation was lost comes again at the next start: the
// settings file remembers it was granted, so it is confirmed, not paid twice.
TEST_F(EarlierPurchaseTest, ARedeliveredPurchaseIsConfirmedWithoutASecondGrant) {
    store->loseConfirmations = true;
    BootWithDoubles();
    ToIsland();
    RegisterDiamonds();  // after the shop's own grants, which the preload registers
    const int before = Diamonds();
    Game::SDK->BuyProduct(Diamonds60, [](const std::string& id, bool success) {
        if (success) Mossvale::Mossvale::PurchaseGrants->GrantProduct(id, Mossvale::GrantWay::Bought);
    });
    store->Respond(Answer::Deliver);
    EXPECT_EQ(Diamonds(), before + 60);
    ASSERT_EQ(store->pending.size(), 1u);
    Quit();
    store->loseConfirmations = false;
    BootWithDoubles();
    RegisterDiamonds();
    ToIsland();
    EXPECT_EQ(ways, std::vector<Mossvale::GrantWay>{Mossvale::GrantWay::Bought});
    EXPECT_EQ(Diamonds(), before + 60);
    EXPECT_TRUE(store->pending.empty());
}

// An earlier run's purchase that no form has registered a grant for stays
// with the store, unconfirmed, with one log line.
TEST_F(EarlierPurchaseTest, AnEarlierPurchaseWithoutAGrantStaysUnconfirmedWithOneLogLine) {
    store->products.push_back(TestStoreService::Product("quill_new_island_pack", "$4.99", 4.99));
    store->PaidEarlier("quill_new_island_pack");
    BootWithDoubles();
    ToIsland();
    Frames(3);
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(store->pending.size(), 1u);
    EXPECT_EQ(LogLines(root / "save", "'quill_new_island_pack' from an earlier run has no grant registered"), 1);
}

// The offers' packs register their grants at start-up: a novice pack paid in
// an earlier run is granted at the first entry to the island, its state
// first, then its gold and diamonds, and confirmed.
TEST_F(EarlierPurchaseTest, AnEarlierRunsNovicePackIsGrantedByTheOffers) {
    store->products.push_back(TestStoreService::Product("quill_novice_gift", "$2.99", 2.99));
    store->PaidEarlier("quill_novice_gift");
    BootWithDoubles();
    const auto& user = Mossvale::UserInfo::CurUser();
    const auto& offers = Mossvale::UserInfo::CurLuckyInfo();
    const int gold = user.Gold, diamonds = user.Diamond;
    ToIsland();
    EXPECT_EQ(store->confirmed.size(), 1u);
    EXPECT_TRUE(store->pending.empty());
    EXPECT_EQ(offers.GiftId, 0);
    EXPECT_NE(offers.GiftTime, 0);  // bought: the novice pack never starts by itself again
    EXPECT_EQ(user.Gold, gold + 999);
    EXPECT_EQ(user.Diamond, diamonds + 350);
}

// An earlier subscription purchase is confirmed without a grant: its
// receipt made the player a subscriber when the store started.
TEST_F(EarlierPurchaseTest, AnEarlierSubscriptionIsConfirmedByItsReceipt) {
    store->PaidEarlier(Weekly);
    store->Subscribed(Weekly);
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Wallet().Vip());
    EXPECT_EQ(store->confirmed.size(), 1u);
    EXPECT_TRUE(store->pending.empty());
}

// As shipped, a computer's store never starts: no prices, no answers.
TEST_F(StartupFixture, TheDesktopStoreShowsNoPricesAndAnswersNoPurchase) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    auto& wallet = *Mossvale::Mossvale::GameManager;
    for (const auto id : Mossvale::IAPController::ProductIds) EXPECT_EQ(wallet.GetProductPrices(std::string(id)), "") << id;
    EXPECT_FALSE(wallet.Vip());
    int answers = 0;
    Game::SDK->BuyProduct(Diamonds60, [&](const std::string&, bool) { ++answers; });
    ASSERT_TRUE(Script("wait 5"));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(LogLines(root / "save", "The store did not start (There is no store on this computer.)"), 1);
}

}  // namespace
