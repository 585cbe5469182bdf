// The real game started on one build's helper over the tests' recording
// layers (RecordingBridge.h), up to the splash: the preload has called the
// helper's Init. Sign-in results are collected as the game's events.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordingBridge.h"
#include "TestAdsService.h"
#include "TestStoreService.h"
#include "startup/StartupFixture.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/LoginEventArgs.h"
#include "tov/platform/LogoutEventArgs.h"
#include "tov/platform/SDKComponent.h"

// Holds the recording layers and the collected sign-in events for one test. Settings such as
// testToken have to be changed before BootOn, which passes them on once.
class HelperFixture : public StartupFixture {
protected:
    // Runs before the base destructor closes the application, and before `logins` is destroyed, so
    // no handler that captured `this` outlives the fixture's members.
    ~HelperFixture() override { Unsubscribe(); }

    // Boots on `typeName` and runs to the splash.
    void BootOn(const std::string& typeName) {
        // Boot only builds the application. The layers, the helper's type name and the sign-in
        // settings must all be set before the script below turns the first frames, in which the
        // helper is started.
        Boot();
        TovFramework::PlatformLayers layers;
        layers.bridge = bridge;
        layers.review = review;
        layers.appleSignIn = apple;
        layers.screen = screen;
        layers.store = store;
        layers.ads = ads;
        Gateway().SetPlatformLayers(std::move(layers));
        Gateway().SetSDKHelperTypeName(typeName);
        Gateway().SetSignInWebClientId(webClientId);
        Gateway().SetTestSignInToken(testToken);
        ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
        ASSERT_NE(TovFramework::Game::Event, nullptr);
        // Subscribed only once the splash is reached, so `logins` and `logouts` hold just what the
        // test itself causes from here on.
        loginSubscription = TovFramework::Game::Event->Subscribe<TovFramework::LoginEventArgs>(
            [this](const void*, TovFramework::LoginEventArgs& e) { logins.emplace_back(e.Suc, e.Info); });
        logoutSubscription = TovFramework::Game::Event->Subscribe<TovFramework::LogoutEventArgs>(
            [this](const void*, TovFramework::LogoutEventArgs&) { ++logouts; });
    }
    // Gives the running helper as its concrete type; `Helper` has to match the type name given to
    // BootOn. EXPECT is used because ASSERT cannot return from a function with a result.
    template <class Helper>
    Helper& Running() {
        auto* helper = dynamic_cast<Helper*>(TovFramework::Game::SDK->Helper());
        EXPECT_NE(helper, nullptr);
        return *helper;
    }
    void Unsubscribe() {
        // There is no event pool when a test never got as far as booting.
        if (!TovFramework::Game::Event) return;
        if (loginSubscription) {
            TovFramework::Game::Event->Unsubscribe(TovFramework::LoginEventArgs::EventId, loginSubscription);
        }
        if (logoutSubscription) {
            TovFramework::Game::Event->Unsubscribe(TovFramework::LogoutEventArgs::EventId, logoutSubscription);
        }
        // Zero means not subscribed, so a test may unsubscribe early and the destructor's second
        // call does nothing.
        loginSubscription = 0;
        logoutSubscription = 0;
    }

    // Shared, so a test keeps reading what a layer recorded, as with bridge->records, after BootOn
    // has handed it to the gateway.
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
    std::shared_ptr<RecordingReview> review = std::make_shared<RecordingReview>();
    std::shared_ptr<RecordingAppleSignIn> apple = std::make_shared<RecordingAppleSignIn>();
    std::shared_ptr<ScriptedScreen> screen = std::make_shared<ScriptedScreen>();
    std::shared_ptr<TestStoreService> store = std::make_shared<TestStoreService>();
    std::shared_ptr<TestAdsService> ads = std::make_shared<TestAdsService>();
    std::string webClientId = "web-client-of-the-test";
    std::string testToken = "token-of-the-test";

    std::vector<std::pair<bool, std::string>> logins;
    int logouts = 0;
    TovFramework::EventSubscription loginSubscription = 0;
    TovFramework::EventSubscription logoutSubscription = 0;
};
