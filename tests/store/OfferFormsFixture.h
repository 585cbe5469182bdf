// The real game over a returning player's island save, with the tests'
// platform helper over a scripted store and advert service and the
// analytics facade's outputs recorded: the ground the speed-up, extra
// worker and food offers are tested on.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestAdsService.h"
#include "TestSDKHelper.h"
#include "TestStoreService.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "startup/AnalyticsRecorders.h"
#include "startup/IslandSaveFixture.h"
#include "progression/TaskManager.h"
#include "progression/TipForm.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "engine/ui/Text.h"
#include "tov/data/LocalizationManager.h"
#include "tov/core/Game.h"
#include "tov/platform/AdsComponent.h"
#include "tov/ui/UIManager.h"

// Boots the game from a written save with a scripted store, advert service and analytics
// recorders, and gives the offer tests their helpers for tapping, looking up forms and reading
// results. A test arranges the save and the store's products first, calls BootOffers, and only
// then uses the other helpers that reach into the running game. The store and advert doubles are
// shared with the platform helper, so a test can script or count on the same objects the game
// calls. What the recorders report is collected in reports and compared as whole text lines.
class OfferFormsFixture : public IslandSaveFixture {
protected:
    static constexpr const char* Unit1 = "test-rewarded-1";
    static constexpr const char* Unit2 = "test-rewarded-2";
    // Holds the opening quote of a script path but not the closing one, which Tap adds; the path
    // has spaces in it and has to stay one argument.
    inline static const std::string Forms = "\"UI Form Instances/UI Group - Default/";

    // Writes the save and starts the game to the island over the doubles.
    void BootOffers(std::int64_t clockMs = StartClockMs) {
        // A fatal assertion only leaves the function it is in, so this wrapper is what stops the
        // boot when the save fails. Callers wrap BootOffers for the same reason.
        ASSERT_NO_FATAL_FAILURE(WriteSave());
        Quit();
        Boot(Engine::AssetPaths(), clockMs);
        // The helper's type has to be registered and named before the next frame, after which a
        // running helper is expected. It is given the doubles before PassGate lets the start-up go
        // on.
        TestSDKHelper::Register(app->Types());
        Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
        Frames(1);
        ASSERT_NE(TestSDKHelper::Running(), nullptr);
        TestSDKHelper::Running()->Use(store, ads);
        TovFramework::Game::Ads->SetRewardedUnits(Unit1, Unit2);
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2\nwait 0.5"));
        // The recorders go in once the island is reached, so lines reported during start-up aren't
        // in reports and don't disturb a test's counts.
        Mossvale::EventSDKController::Layers layers;
        layers.analytics = std::make_unique<StoreTest::Analytics>(reports);
        layers.attribution = std::make_unique<StoreTest::Attribution>(reports);
        layers.hook = std::make_unique<StoreTest::Hook>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
    }

    template <class T>
    static T* Form(Mossvale::UIFormId id) {
        // Null means either that no such form is open or that it has another type than T.
        return dynamic_cast<T*>(Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, id));
    }
    bool IsOpen(Mossvale::UIFormId id) { return Script("expect form-open " + std::to_string(static_cast<int>(id))); }
    ::testing::AssertionResult Tap(const std::string& form, const std::string& part) {
        // Tap("BuyFoodForm", "BuyBtn") taps "UI Form Instances/UI Group -
        // Default/BuyFoodForm/Panel/Bg/BuyBtn". The wait gives the click time to take effect
        // before the caller checks anything.
        return Script("tap ui " + Forms + form + "/Panel/Bg/" + part + "\"\nwait 0.3");
    }
    // A wait for the form's open or close to go through.
    void Settle() { Frames(3); }

    // Lines are compared as text, so the order of properties matters; ordered_json keeps them as
    // written. AdsVideo(6) gives: track ads_video {"posid":6,"action":1}.
    static std::string Track(const std::string& event, const nlohmann::ordered_json& properties) {
        return "track " + event + " " + properties.dump();
    }
    int Reported(const std::string& line) const { return reports.Count(line); }
    static std::string AdsVideo(int position) { return Track("ads_video", {{"posid", position}, {"action", 1}}); }
    static std::string DiamondConsume(int kind, int amount, int have) {
        return Track("Diamond_Consume", {{"posid", kind}, {"num", amount}, {"have", have}});
    }
    // The texts of the toasts open now.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (auto* form : TovFramework::Game::UI->GetAllLoadedUIForms()) {
            // The cast picks the toasts out of all loaded forms, and a toast without a text object
            // is passed over.
            const auto* tip = dynamic_cast<const Mossvale::TipForm*>(form);
            if (tip && tip->TipText()) texts.push_back(tip->TipText()->GetText());
        }
        return texts;
    }
    static std::string Localized(const std::string& key) { return TovFramework::Game::Localization->GetString(key); }
    static int Diamonds() { return Mossvale::UserInfo::CurUser().Diamond; }
    static Mossvale::GameManager& Wallet() { return *Mossvale::Mossvale::GameManager; }
    std::vector<std::string>& SdkEvents() { return TestSDKHelper::Running()->events; }

    std::shared_ptr<TestStoreService> store = std::make_shared<TestStoreService>();
    std::shared_ptr<TestAdsService> ads = std::make_shared<TestAdsService>();
    StoreTest::Reports reports;
};
