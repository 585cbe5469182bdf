// The tests' platform helper, linked only into the tests and chosen by its
// type name: sign-in succeeds with the token the test gives or fails with a
// text, on request or silently during Init, and every Event, EventLabel and
// EventLog is recorded. Adverts and purchases go through the game's
// controllers as on the desktop, over the tests' scripted advert service and
// store (TestAdsService, TestStoreService); a test may hand it others, such
// as the store of an earlier run, before the preload calls Init.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestAdsService.h"
#include "TestStoreService.h"
#include "engine/core/TypeRegistry.h"
#include "tov/core/Game.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/SDKComponent.h"

class TestSDKHelper final : public TovFramework::DesktopSDKHelper {
public:
    static constexpr const char* TypeName = "Tests.TestSDKHelper";

    TestSDKHelper() { Use(std::make_shared<TestStoreService>(), std::make_shared<TestAdsService>()); }

    static void Register(Engine::TypeRegistry& types) { types.Register<TestSDKHelper>(TypeName); }
    // The helper the running game's gateway made, when it is this one.
    static TestSDKHelper* Running() {
        auto* sdk = TovFramework::Game::SDK;
        return sdk ? dynamic_cast<TestSDKHelper*>(sdk->Helper()) : nullptr;
    }

    // How sign-in answers.
    bool loginSucceeds = false;
    std::string token;
    std::string failure = "sign-in refused by the test";
    bool loginDuringInit = false;

    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> labels;
    std::vector<nlohmann::json> logs;
    int inits = 0;

    // The scripted services behind the controllers; set before Init.
    std::shared_ptr<TestStoreService> store;
    std::shared_ptr<TestAdsService> ads;
    void Use(std::shared_ptr<TestStoreService> store_, std::shared_ptr<TestAdsService> ads_) {
        store = std::move(store_);
        ads = std::move(ads_);
        storeService = store;
        adsService = ads;
    }

    void Init() override {
        ++inits;
        DesktopSDKHelper::Init();
        if (loginDuringInit) LoginSilent();
    }
    void Login() override { Answer(); }
    // The silent check answers as a sign-in on request does.
    void LoginSilent() override { Answer(); }
    void Event(const std::string& id) override { events.push_back(id); }
    void EventLabel(const std::string& id, const std::string& label) override { labels.emplace_back(id, label); }
    void EventLog(const TovFramework::EventLogArgs& args) override { logs.push_back(args); }

private:
    void Answer() {
        if (loginSucceeds) {
            Gateway()->LoginSuc(token);
        } else {
            Gateway()->LoginFail(failure);
        }
    }
};
