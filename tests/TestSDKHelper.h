// The tests' platform helper, linked only into the tests and chosen by its
// type name: sign-in succeeds with the token the test gives or fails with a
// text, on request or silently during Init, and every Event, EventLabel and
// EventLog is recorded. Everything else answers as the desktop helper does
// (adverts and purchases through the gateway's controller hooks).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "tov/core/Game.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/SDKComponent.h"

class TestSDKHelper final : public TovFramework::DesktopSDKHelper {
public:
    static constexpr const char* TypeName = "Tests.TestSDKHelper";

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
