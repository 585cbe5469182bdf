// The real game for a returning player past the tutorial, with the tests'
// platform helper over this fixture's scripted store and advert service
// (both outlive a restart), two rewarded advert units set, the analytics
// facade's outputs recorded, and recording stand-ins for the daily tasks and
// the badges, which are not built yet.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestAdsService.h"
#include "TestSDKHelper.h"
#include "TestStoreService.h"
#include "startup/AnalyticsRecorders.h"
#include "engine/ui/Text.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "progression/BadgeManager.h"
#include "progression/IGuideManager.h"
#include "progression/TaskManager.h"
#include "progression/TipForm.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "startup/StartupFixture.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/AdsComponent.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace StoreTest {

struct Badges final : Mossvale::BadgeManager {
    int adverts = 0;
    void AddAdsNum() override { ++adverts; }
};

}  // namespace StoreTest

class StoreFixture : public StartupFixture {
protected:
    static constexpr const char* Unit1 = "test-rewarded-1";
    static constexpr const char* Unit2 = "test-rewarded-2";

    // Boots (or restarts) over the saved returning player; the preload has
    // not started the helper yet.
    void BootWithDoubles(std::int64_t clockMs = StartClockMs) {
        if (!seeded) Seed();
        Boot(Engine::AssetPaths(), clockMs);
        TestSDKHelper::Register(app->Types());
        Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
        Frames(1);
        ASSERT_NE(TestSDKHelper::Running(), nullptr);
        TestSDKHelper::Running()->Use(store, ads);
        TovFramework::Game::Ads->SetRewardedUnits(Unit1, Unit2);
        TovFramework::Game::Ads->SetTestDeviceIds({"0123456789ABCDEF0123456789ABCDEF", "FEDCBA9876543210FEDCBA9876543210"});
    }
    // Through the splash to the island, with the reports and stand-ins in place.
    void ToIsland() {
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2"));
        Record();
    }
    // The facade's outputs from now on, and the stand-ins for tasks and badges.
    void Record() {
        Mossvale::EventSDKController::Layers layers;
        layers.analytics = std::make_unique<StoreTest::Analytics>(reports);
        layers.attribution = std::make_unique<StoreTest::Attribution>(reports);
        layers.hook = std::make_unique<StoreTest::Hook>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
        tasks.ads = ads.get();
        tasks.unit = Unit1;
        Mossvale::Mossvale::TaskManager = &tasks;
        Mossvale::Mossvale::BadgeManager = &badges;
    }
    void WaitForTip() { ASSERT_TRUE(Script("wait-until form-open 105 within 1")); }
    // The texts of the toasts open now.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (auto* form : TovFramework::Game::UI->GetAllLoadedUIForms()) {
            const auto* tip = dynamic_cast<const Mossvale::TipForm*>(form);
            if (tip && tip->TipText()) texts.push_back(tip->TipText()->GetText());
        }
        return texts;
    }
    static std::string Localized(const std::string& key) { return TovFramework::Game::Localization->GetString(key); }

    std::shared_ptr<TestStoreService> store = std::make_shared<TestStoreService>();
    std::shared_ptr<TestAdsService> ads = std::make_shared<TestAdsService>();
    StoreTest::Reports reports;
    StoreTest::Tasks tasks;
    StoreTest::Badges badges;

private:
    void Seed() {
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::UserData user;
        user.GuideStep = Mossvale::IGuideManager::DoneStep;
        Mossvale::MapInfo map;
        map.UnlockTile = 2;
        disk.SetObject(Mossvale::SaveKeys::User, user);
        disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
        ASSERT_TRUE(disk.Save());
        seeded = true;
    }
    bool seeded = false;
};
