// The store build's Android helper and the iOS helper over recording layers
// in the real game: the activity and the Google sign-in calls with their
// arguments, sign-in results the Java side messages from another thread,
// the review flow, Apple sign-in and its silent check, and the notch.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "HelperFixture.h"
#include "frame/startup/Mossvale.h"
#include "services/NetworkManager.h"
#include "services/helpers/AndroidSDKHelper.h"
#include "services/helpers/IosSDKHelper.h"
#include "tov/platform/AndroidActivity.h"

namespace {

using TovFramework::AppleCredentialState;
using TovFramework::Game;
using TovFramework::ScreenOrientation;

// The start of a recorded static call on the sign-in class; the method name and its arguments are
// appended to it.
const std::string Google = "static com.vantaro.game.googlelogin.GoogleLogin.";
const std::string Activity = std::string(TovFramework::AndroidActivity::PlayerClass) + ".currentActivity";

using AndroidHelperTest = HelperFixture;

// The whole record is compared here, not just its start, so the boot may send nothing beyond these
// five entries. The activity has to be read before Init, which takes it as its first argument.
TEST_F(AndroidHelperTest, StartReadsTheActivityAndInitHandsItToGoogleSignInWithTheWebClientId) {
    BootOn(Mossvale::AndroidSDKHelper::TypeName);
    const std::string player = TovFramework::AndroidActivity::PlayerClass;
    EXPECT_EQ(bridge->Written(), (std::vector<std::string>{
                                     "open " + player,
                                     "get " + player + ".currentActivity",
                                     "release " + player,
                                     "open com.vantaro.game.googlelogin.GoogleLogin",
                                     Google + "Init(" + Activity + ", \"web-client-of-the-test\")",
                                 }));
    // The advert and store controllers stand over the layers' services.
    EXPECT_EQ(ads->initializations, 1);
    EXPECT_EQ(store->initializations, 1);
    EXPECT_FALSE(Game::SDK->Offers(TovFramework::SDKOperation::ShowPrivacy));
}

// These calls carry no callback. The Java side answers with named messages instead, so the
// bridge's Send plays its part.
TEST_F(AndroidHelperTest, SignInCallsCarryTheActivityAndTheJavaSidesMessagesSignInAtTheNextFrame) {
    BootOn(Mossvale::AndroidSDKHelper::TypeName);
    // Leaves out what the boot has already sent, so the list below holds the three calls alone.
    const auto from = bridge->records.size();
    Game::SDK->Login();
    Game::SDK->LoginSilent();
    Game::SDK->Logout();
    EXPECT_EQ(bridge->Written(from), (std::vector<std::string>{Google + "Login(" + Activity + ")",
                                                                Google + "LoginSilent(" + Activity + ")",
                                                                Google + "Logout(" + Activity + ")"}));
    // Signed out only once the Java side says so.
    std::thread java([&] {
        // Three messages in a row: a success, a failure and a name the helper does not know. The
        // last must leave no trace in the results.
        bridge->Send("LoginSuc", "google-token");
        bridge->Send("LoginFail", "network down");
        bridge->Send("SignedIn", "unknown");
    });
    java.join();
    EXPECT_FALSE(Game::SDK->Logined());
    // The failure that follows the success adds a result but does not sign the player out, so the
    // state stays signed in with two results heard.
    Frames(2);
    EXPECT_TRUE(Game::SDK->Logined());
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{true, "google-token"}, {false, "network down"}}));
    // Sent from the test's own thread, so it acts at once and needs no frame. The text of
    // LoginState is the word "True", not a number.
    bridge->Send("LogoutSuc", "");
    EXPECT_FALSE(Game::SDK->Logined());
    bridge->Send("LoginState", "True");
    EXPECT_TRUE(Game::SDK->Logined());
}

// Both answers come within the call and without the Java side. The check says false, yet the
// dialog succeeds immediately with two fixed ids, and that is what lets the start-up pass.
TEST_F(AndroidHelperTest, StartUpPassesWithTheFixedRealNameAnswers) {
    BootOn(Mossvale::AndroidSDKHelper::TypeName);
    std::vector<std::string> heard;
    Game::SDK->GetRealName([&](bool ok) { heard.push_back(ok ? "true" : "false"); });
    Game::SDK->ShowRealName([&](const std::string& mid, const std::string& uid) { heard.push_back(mid + "/" + uid); },
                            [&] { heard.push_back("failed"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "123123/456456"}));
    EXPECT_EQ(Game::SDK->GetChannel(), "pembergame");
    EXPECT_EQ(Game::SDK->GetChannelType(), "guest");
}

TEST_F(AndroidHelperTest, TheReviewFlowLaunchesWithItsTicketAndAFailedRequestEndsSilently) {
    // Keeps requests and launches open until the test finishes them, so each stage of the flow can
    // be looked at by itself.
    review->finishAtOnce = false;
    BootOn(Mossvale::AndroidSDKHelper::TypeName);
    auto& helper = Running<Mossvale::AndroidSDKHelper>();
    Game::SDK->GoRatePage();
    ASSERT_EQ(review->requests.size(), 1u);
    // Frames go by with the request still open; nothing may be launched before its ticket has
    // arrived.
    Frames(2);
    EXPECT_TRUE(review->launched.empty());
    review->requests[0]->Finish({"ticket-a"});
    Frames(2);
    EXPECT_EQ(review->launched, (std::vector<std::string>{"ticket-a"}));
    // The review counts as running until the launch has finished, not just until it has started.
    EXPECT_TRUE(helper.Reviewing());
    review->launches[0]->Finish(true);
    Frames(2);
    EXPECT_FALSE(helper.Reviewing());

    // A second request with a client of its own; its error ends it.
    Game::SDK->GoRatePage();
    review->requests[1]->Fail("review not allowed");
    Frames(2);
    // Two managers for two requests show that the client is not reused. The number launched stays
    // at 1, as the failed request never yielded a ticket.
    EXPECT_EQ(review->managers, 2);
    EXPECT_EQ(review->launched.size(), 1u);
    EXPECT_FALSE(helper.Reviewing());
}

using IosHelperTest = HelperFixture;

// The report reads as flag, height and a last field that is 0 in all rows. The screens with a
// notch are about 2.16 times as long as wide, such as 2532 / 1170; 2048 / 1536 and an even 2000 /
// 1000 have none. Turning the screen keeps the height, so 1170x2532 and 2532x1170 both give 141.
// An unknown or automatic orientation gives no notch whatever the size. The function needs no
// game, hence a plain TEST.
TEST(IosNotch, IsMeasuredFromTheShortSideOfATallScreen) {
    const struct {
        ScreenOrientation orientation;
        int width, height;
        const char* report;
    } cases[] = {
        {ScreenOrientation::Portrait, 1170, 2532, "True|141|0"},
        {ScreenOrientation::Portrait, 1284, 2778, "True|141|0"},
        {ScreenOrientation::PortraitUpsideDown, 1080, 2340, "True|150|0"},
        {ScreenOrientation::Portrait, 1125, 2436, "True|132|0"},
        {ScreenOrientation::Portrait, 828, 1792, "True|88|0"},
        {ScreenOrientation::LandscapeLeft, 2532, 1170, "True|141|0"},
        {ScreenOrientation::LandscapeRight, 1792, 828, "True|88|0"},
        {ScreenOrientation::Portrait, 1536, 2048, "False|0|0"},
        {ScreenOrientation::Portrait, 1000, 2000, "False|0|0"},
        {ScreenOrientation::Unknown, 1170, 2532, "False|0|0"},
        {ScreenOrientation::AutoRotation, 1170, 2532, "False|0|0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mossvale::IosSDKHelper::NotchReport({c.orientation, c.width, c.height}), c.report)
            << c.width << "x" << c.height;
    }
}

TEST_F(IosHelperTest, TheNotchReportReachesTheGateway) {
    // Set before the boot so that the helper finds this screen whenever it reads it; 1125x2436 is
    // the "True|132|0" row of the table above.
    screen->facts = {ScreenOrientation::Portrait, 1125, 2436};
    BootOn(Mossvale::IosSDKHelper::TypeName);
    Game::SDK->GetNotch();
    EXPECT_TRUE(Game::SDK->IsNotch());
    EXPECT_EQ(Game::SDK->NotchHeight(), 132);
}

// Follows the stored Apple id through its life: absent at the boot, stored by a successful
// sign-in, kept across a sign-out and then used for the silent check.
TEST_F(IosHelperTest, WithoutAStoredAppleIdThereIsNoSilentCheckAndAppleSignInStoresTheId) {
    BootOn(Mossvale::IosSDKHelper::TypeName);
    EXPECT_TRUE(apple->checks.empty());
    EXPECT_EQ(store->initializations, 1);
    Game::SDK->Login();
    ASSERT_EQ(apple->logins.size(), 1u);
    // The first argument is the error text, and an empty one means success, as in the next
    // sign-in.
    apple->logins[0]("The user cancelled.", {});
    Game::SDK->Login();
    std::thread platform([&] { apple->logins[1]("", {"apple-user-1", "identity-token"}); });
    platform.join();
    // The other thread has finished, but the id is stored only once a frame runs its answer.
    EXPECT_EQ(Mossvale::Mossvale::NetworkManager->AppleId(), "");
    Frames(2);
    EXPECT_EQ(Mossvale::Mossvale::NetworkManager->AppleId(), "apple-user-1");
    EXPECT_EQ(logins, (std::vector<std::pair<bool, std::string>>{{false, "The user cancelled."},
                                                                  {true, "identity-token"}}));
    // Apple is not told of a sign-out, and the id stays.
    Game::SDK->Logout();
    EXPECT_FALSE(Game::SDK->Logined());
    EXPECT_EQ(Mossvale::Mossvale::NetworkManager->AppleId(), "apple-user-1");
    Game::SDK->LoginSilent();
    ASSERT_EQ(apple->checks.size(), 1u);
    EXPECT_EQ(apple->checks[0].first, "apple-user-1");
    // A revoked credential leaves the player signed out. The same question answered with
    // Authorized signs in directly, without a frame.
    apple->checks[0].second(AppleCredentialState::Revoked);
    EXPECT_FALSE(Game::SDK->Logined());
    Game::SDK->LoginSilent();
    apple->checks[1].second(AppleCredentialState::Authorized);
    EXPECT_TRUE(Game::SDK->Logined());
}

TEST_F(IosHelperTest, TheRealNameStepIsNotOfferedAndTheStartButtonWithTheTickPassesIt) {
    BootOn(Mossvale::IosSDKHelper::TypeName);
    EXPECT_FALSE(Game::SDK->Offers(TovFramework::SDKOperation::ShowRealName));
    EXPECT_EQ(Game::SDK->GetChannel(), "appstore");
    EXPECT_EQ(Game::SDK->GetChannelType(), "channel");
    EXPECT_TRUE(Script("tap ui Splash/RealNameBtn\nwait 0.5"));
    // The first tap came without the tick and must not leave the preload. The cast brings both
    // sides to the same base pointer type for the comparison.
    EXPECT_EQ(Game::Procedure->CurrentProcedure(), static_cast<TovFramework::ProcedureBase*>(&Preload()));
    // The tick has to be set before the button is tapped; the same tap then leads on to the main
    // procedure.
    EXPECT_TRUE(Script("tap ui Splash/Privacy/SelectBtn\nwait 0.2\ntap ui Splash/RealNameBtn\n"
                       "wait-until procedure == ProcedureMain within 5"));
}

}  // namespace
