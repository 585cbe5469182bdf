// The default helper of the editor and test set-ups, and the web helper, in
// the real game: the default's waits on the game clock, its sign-in with
// the set-up's token, its notch; the web helper's silence and its start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperFixture.h"
#include "tov/platform/DefaultSDKHelper.h"
#include "tov/platform/WebSDKHelper.h"

namespace {

using TovFramework::AdsType;
using TovFramework::Game;

using DefaultHelperTest = HelperFixture;

// Both answers come from separate timers, so an advert and two purchases may overlap. The advert
// and the diamonds start at 0 and the monthly purchase at about 1.1 seconds, which makes them due
// at about 1, 3 and 4.1.
TEST_F(DefaultHelperTest, AnAdvertPaysAfterOneSecondAndEachPurchaseSucceedsThreeSecondsAfterItsOwnStart) {
    BootOn(TovFramework::SDKComponent::DefaultHelperTypeName);
    std::vector<std::string> answers;
    EXPECT_TRUE(Game::SDK->AdsReady("unit-1", AdsType::RewardAds));
    Game::SDK->ShowAds("unit-1", AdsType::RewardAds,
                       [&](const std::string& ads, bool ok) { answers.push_back(ads + (ok ? " paid" : " failed")); }, 5);
    Game::SDK->BuyProduct("quill.60.diamonds",
                          [&](const std::string& id, bool ok) { answers.push_back(id + (ok ? " bought" : " failed")); });
    ASSERT_TRUE(Script("wait 0.9"));
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Script("wait 0.2"));
    EXPECT_EQ(answers, (std::vector<std::string>{"unit-1 paid"}));
    Game::SDK->BuyProduct("quill_monthly_vip",
                          [&](const std::string& id, bool ok) { answers.push_back(id + (ok ? " bought" : " failed")); });
    ASSERT_TRUE(Script("wait 2"));
    // About 3.1 seconds in, the diamonds are through, while the monthly purchase has run only 2 of
    // its 3 seconds. A timer shared by both purchases would show up here.
    EXPECT_EQ(answers, (std::vector<std::string>{"unit-1 paid", "quill.60.diamonds bought"}));
    ASSERT_TRUE(Script("wait 1"));
    EXPECT_EQ(answers, (std::vector<std::string>{"unit-1 paid", "quill.60.diamonds bought", "quill_monthly_vip bought"}));
}

TEST_F(DefaultHelperTest, SignInUsesTheSetUpsTokenAndSignOutIsReportedOnce) {
    BootOn(TovFramework::SDKComponent::DefaultHelperTypeName);
    Game::SDK->Login();
    Game::SDK->Logout();
    // Sign-in and sign-out results are collected from the game's events, so the loop turns once
    // before they are read.
    Frames(1);
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "token-of-the-test"}}));
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(Game::SDK->Logined());
    // The notch is asked for first; IsNotch and NotchHeight are then read as its result.
    Game::SDK->GetNotch();
    EXPECT_TRUE(Game::SDK->IsNotch());
    EXPECT_EQ(Game::SDK->NotchHeight(), 135);
}

TEST_F(DefaultHelperTest, WithoutATestTokenSignInFails) {
    // Must come before BootOn, which hands the token to the gateway.
    testToken.clear();
    BootOn(TovFramework::SDKComponent::DefaultHelperTypeName);
    Game::SDK->Login();
    Frames(1);
    // On failure the event's Info carries the reason, where a successful sign-in carries the
    // token.
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, TovFramework::DefaultSDKHelper::NoTestToken}}));
    EXPECT_FALSE(Game::SDK->Logined());
}

using WebHelperTest = HelperFixture;

// One counter serves the callbacks of the advert, the purchase and both real-name calls, so a
// single answer from any of them fails the test. AdsReady still says true, which means a caller on
// this helper cannot take it as a promise of an answer.
TEST_F(WebHelperTest, AdvertsArePromisedButNeverAnsweredAndNothingReachesAPlatform) {
    BootOn(TovFramework::SDKComponent::WebHelperTypeName);
    int answers = 0;
    EXPECT_TRUE(Game::SDK->AdsReady("unit-1", AdsType::RewardAds));
    Game::SDK->ShowAds("unit-1", AdsType::RewardAds, [&](const std::string&, bool) { ++answers; }, 1);
    Game::SDK->BuyProduct("quill.60.diamonds", [&](const std::string&, bool) { ++answers; });
    Game::SDK->GetRealName([&](bool) { ++answers; });
    Game::SDK->ShowRealName([&](const std::string&, const std::string&) { ++answers; }, [&] { ++answers; });
    Game::SDK->Login();
    // Longer than the 3 seconds the default helper takes for a purchase, so a late answer would be
    // caught.
    ASSERT_TRUE(Script("wait 5"));
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(logins.empty());
    EXPECT_TRUE(bridge->records.empty());
    EXPECT_EQ(Game::SDK->GetChannelType(), "channel");
    EXPECT_EQ(Game::SDK->GetChannel(), "");
    EXPECT_FALSE(Game::SDK->Offers(TovFramework::SDKOperation::ShowRealName));
    // The start-up has to get past the splash although the real-name calls stay silent. No tick is
    // stored in this fresh save folder, so the box is tapped before the button.
    EXPECT_TRUE(Script("tap ui Splash/Privacy/SelectBtn\nwait 0.2\ntap ui Splash/RealNameBtn\n"
                       "wait-until procedure == ProcedureMain within 5"));
}

}  // namespace
