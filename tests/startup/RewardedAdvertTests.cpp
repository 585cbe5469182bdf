// Rewarded adverts in the real game: an offer's call through AdsExtension,
// the advert component and the gateway to the advert controller over the
// tests' advert service, with every result acted on at the next frame; the
// daily task, the badge, the tips and the analytics steps it leads to; and
// the desktop's advert service as shipped.
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "services/AdsLoadedEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "StoreFixture.h"
#include "frame/startup/Mossvale.h"

namespace {

using Mossvale::AdsExtension;
using Mossvale::AdsPosition;
using TovFramework::AdsType;
using TovFramework::Game;

// Placements and the unit each shows.
TEST(AdsIdTest, EachPlacementShowsItsUnit) {
    const std::vector<std::pair<AdsPosition, int>> cases = {
        {AdsPosition::AddEnergy, 2}, {AdsPosition::AddWork, 2},  {AdsPosition::DropBox, 1},
        {AdsPosition::LuckyReward, 2}, {AdsPosition::SpeedUp, 1}, {AdsPosition::AddFood, 1},
        {AdsPosition::DiamondBubble, 1}};
    for (const auto& [position, unit] : cases) EXPECT_EQ(Mossvale::AdsId::Unit(position), unit) << static_cast<int>(position);
}

class AdvertTest : public StoreFixture {
protected:
    // An offer of `position` asks for its advert; its answers go to `answers`
    // and, marked, into the reports' order.
    bool Offer(AdsPosition position = AdsPosition::SpeedUp) {
        return AdsExtension::ShowAds(Game::Ads, Mossvale::AdsId::Of(position), AdsType::RewardAds,
                                     [this](bool rewarded) {
                                         answers.push_back(rewarded);
                                         answerThreads.push_back(std::this_thread::get_id());
                                         reports.lines.push_back(std::string("answer ") + (rewarded ? "true" : "false"));
                                     },
                                     position);
    }
    static std::string Step(int position, int action) {
        return "track ads_video " + nlohmann::ordered_json{{"posid", position}, {"action", action}}.dump();
    }
    std::vector<bool> answers;
    std::vector<std::thread::id> answerThreads;
};

// The controller's set-up: test devices, the service's start, then one load of each unit.
TEST_F(AdvertTest, TheControllerSetsUpTheServiceAndLoadsBothUnits) {
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(ads->pauseOnBackground);
    EXPECT_EQ(ads->configuration.testDeviceIds,
              (std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF", "FEDCBA9876543210FEDCBA9876543210"}));
    EXPECT_EQ(ads->configuration.tagForChildDirectedTreatment, TovFramework::TagForChildDirectedTreatment::Unspecified);
    EXPECT_EQ(ads->initializations, 1);
    EXPECT_EQ(ads->Loads(Unit1), 1);
    EXPECT_EQ(ads->Loads(Unit2), 1);
    EXPECT_TRUE(Game::Ads->IsReady(Unit1, AdsType::RewardAds));
    EXPECT_TRUE(Game::Ads->IsReady(Unit2, AdsType::RewardAds));
    EXPECT_FALSE(Game::Ads->IsReady(Unit1, AdsType::InterAds));
    EXPECT_FALSE(Game::Ads->IsReady(Unit1, AdsType::BannerAds));
}

// No advert ready: false and a tip; no task, no answer, only the ask reported.
TEST_F(AdvertTest, NoAdvertReadyAnswersFalseWithATipAndNeverCallsTheOffer) {
    ads->load = TestAdsService::Load::Fail;
    BootWithDoubles();
    ToIsland();
    EXPECT_FALSE(Offer());
    WaitForTip();
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized(AdsExtension::NotReadyTip)});
    EXPECT_TRUE(tasks.counted.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(reports.lines, std::vector<std::string>{Step(5, 2)});
}

// A rewarded advert: the task counts before it shows, the offer hears true
// once at the reward, the badge counts, and the close reports step 5 and
// answers nothing more.
TEST_F(AdvertTest, ARewardedAdvertCountsTheTaskFirstAnswersTrueOnceAndReportsTheClose) {
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Offer());
    EXPECT_EQ(tasks.counted, std::vector<std::string>{"10 1"});
    EXPECT_EQ(tasks.showsWhenCounted, std::vector<int>{0});
    EXPECT_EQ(ads->Shows(Unit1), 1);
    EXPECT_TRUE(answers.empty());
    Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(badges.adverts, 1);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{Step(5, 2), Step(5, 3), "answer true",
                                                        "add {\"total_ad_num\":1}", Step(5, 5)}));
    EXPECT_TRUE(Tips().empty());
    // The close loaded the next advert.
    EXPECT_EQ(ads->Loads(Unit1), 2);
    EXPECT_TRUE(Game::Ads->IsReady(Unit1, AdsType::RewardAds));
}

// An advert that fails to show: false to the offer, the failure tip, a new load.
TEST_F(AdvertTest, AnAdvertThatFailsToShowAnswersFalseShowsATipAndLoadsAgain) {
    ads->show = TestAdsService::Show::FailToShow;
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Offer());
    WaitForTip();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized(AdsExtension::PlayFailTip)});
    EXPECT_EQ(badges.adverts, 0);
    EXPECT_EQ(tasks.counted, std::vector<std::string>{"10 1"});
    EXPECT_EQ(ads->Loads(Unit1), 2);
}

// Closed before the reward: no answer, tip or badge; the close reports step 6.
TEST_F(AdvertTest, AnAdvertClosedEarlyAnswersNothing) {
    ads->show = TestAdsService::Show::CloseEarly;
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Offer(AdsPosition::AddFood));
    Frames(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(badges.adverts, 0);
    EXPECT_EQ(tasks.counted, std::vector<std::string>{"10 1"});
    EXPECT_EQ(reports.lines, (std::vector<std::string>{Step(6, 2), Step(6, 3), Step(6, 6)}));
}

// Readiness questions on a unit whose loads keep failing start five loads
// and then none, until a load succeeds; then the count starts again.
TEST_F(AdvertTest, FailingLoadsAreRetriedFiveTimesByReadinessQuestionsUntilOneSucceeds) {
    ads->load = TestAdsService::Load::Fail;
    BootWithDoubles();
    ToIsland();
    std::vector<std::string> loaded;
    const auto subscription = Game::Event->Subscribe<Mossvale::AdsLoadedEventArgs>(
        [&](const void*, Mossvale::AdsLoadedEventArgs& args) { loaded.push_back(args.AdsId); });
    const auto askEightTimes = [&] {
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(Game::Ads->IsReady(Unit1, AdsType::RewardAds));
            Frames(1);
        }
    };
    askEightTimes();
    EXPECT_EQ(ads->Loads(Unit1), 1 + 5);
    EXPECT_EQ(ads->Loads(Unit2), 1);

    ads->load = TestAdsService::Load::Succeed;
    Game::Ads->LoadAds(Unit1, AdsType::RewardAds);
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{Unit1});
    EXPECT_TRUE(Game::Ads->IsReady(Unit1, AdsType::RewardAds));

    // Shown and closed: the reload after the close fails, and the questions count from 0 again.
    ads->load = TestAdsService::Load::Fail;
    EXPECT_TRUE(Offer());
    Frames(3);
    const int afterClose = ads->Loads(Unit1);
    EXPECT_EQ(afterClose, 1 + 5 + 1 + 1);
    askEightTimes();
    EXPECT_EQ(ads->Loads(Unit1), afterClose + 5);
    Game::Event->Unsubscribe(Mossvale::AdsLoadedEventArgs::EventId, subscription);
}

// Two offers on unit 1 share its one advert: after one plays, the other
// finds none until the reload has finished.
TEST_F(AdvertTest, TwoOffersOnOneUnitWaitForItsReload) {
    BootWithDoubles();
    ToIsland();
    ads->load = TestAdsService::Load::Wait;
    EXPECT_TRUE(Offer(AdsPosition::SpeedUp));
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(Offer(AdsPosition::DropBox));
    WaitForTip();
    EXPECT_EQ(Tips(), std::vector<std::string>{Localized(AdsExtension::NotReadyTip)});
    ads->FinishLoads(true);
    Frames(2);
    EXPECT_TRUE(Offer(AdsPosition::DropBox));
    Frames(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ads->Shows(Unit1), 2);
}

// Each payment reports its revenue; three of 4000 micro-units pass a cent
// together, and the facade logs that total once.
TEST_F(AdvertTest, ThreePaymentsOf4000MicroUnitsLogTheTotalOnce) {
    ads->paidMicros = {4000, 4000, 4000};
    ads->currency = "EUR";
    BootWithDoubles();
    ToIsland();
    EXPECT_TRUE(Offer(AdsPosition::LuckyReward));
    Frames(3);
    EXPECT_EQ(ads->Shows(Unit2), 1);
    EXPECT_EQ(reports.Count("event Ad_Impression_Revenue EUR"), 3);
    EXPECT_EQ(reports.Count("event Total_Ads_Revenue_001 EUR"), 1);
    EXPECT_EQ(reports.Count("attribution advert EUR"), 3);
    EXPECT_EQ(reports.Count(Step(4, 4)), 3);
    const std::string value = "track video_value " + nlohmann::ordered_json{{"value", 4000 / 1000000.0f}, {"source", 3}}.dump();
    EXPECT_EQ(reports.Count(value), 3);
    EXPECT_LT(app->Prefs().GetFloat(Mossvale::EventSDKController::CacheRevenueKey, -1), 0.01f);
}

// Results from the service's own thread act only at the next frame, on the
// main thread, in the order they came.
TEST_F(AdvertTest, ResultsFromAWorkerThreadActAtTheNextFrameInOrder) {
    ads->fromWorker = true;
    BootWithDoubles();
    ToIsland();
    ASSERT_TRUE(Game::Ads->IsReady(Unit1, AdsType::RewardAds));
    EXPECT_TRUE(Offer());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(reports.lines, std::vector<std::string>{Step(5, 2)});
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(answerThreads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(reports.lines, (std::vector<std::string>{Step(5, 2), Step(5, 3), "answer true",
                                                        "add {\"total_ad_num\":1}", Step(5, 5)}));
}

// As shipped, a computer has no advert network: every offer gets the tip.
TEST_F(StartupFixture, TheDesktopAdvertServiceLeavesEveryOfferWithTheNotReadyTip) {
    Boot();
    PassGate();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    int answered = 0;
    EXPECT_FALSE(AdsExtension::ShowAds(Game::Ads, Mossvale::AdsId::Of(AdsPosition::AddEnergy), AdsType::RewardAds,
                                       [&](bool) { ++answered; }, AdsPosition::AddEnergy));
    ASSERT_TRUE(Script("wait-until form-open 105 within 1\nwait 3"));
    EXPECT_EQ(answered, 0);
}

}  // namespace
