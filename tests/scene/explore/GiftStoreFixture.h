// The explore levels over the tests' platform helper and scripted store,
// with the real explore shop and the analytics facade's outputs recorded:
// the ground the gift pack window and the event's milestone run are tested on.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExploreBoxFixture.h"
#include "TestAdsService.h"
#include "TestSDKHelper.h"
#include "TestStoreService.h"
#include "engine/core/Files.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"
#include "services/EventSDKController.h"
#include "startup/AnalyticsRecorders.h"
#include "store/EventGiftForm.h"
#include "store/GoldEffectForm.h"
#include "tov/core/Game.h"
#include "tov/data/RecordJson.h"
#include "tov/ui/UIManager.h"

// Puts one scripted store, one scripted advert service and one report log behind a booted app, so
// that a test can act through taps and read the outcome from the same objects. BeforeGate hands
// the two services to the platform helper, and Attach, run after a boot, points the explore scene
// and the analytics controller at the fixture's own parts. TapGift then drives the window, while
// the other helpers read forms, the user, the log and the world.
class GiftStoreFixture : public ExploreBoxFixture {
protected:
    static constexpr const char* Product = "quill_explore_gift";
    inline static const std::string Window = "UI Form Instances/UI Group - Default/EventGiftForm";

    GiftStoreFixture() { store->products = {TestStoreService::Product(Product, "$9.99", 9.99)}; }

    void BeforeGate() override {
        TestSDKHelper::Register(app->Types());
        Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
        Frames(1);
        // The helper is looked up only after its type name is set and a frame has run. If it is
        // not up by then, the assertion leaves this method before Use is called on null.
        ASSERT_NE(TestSDKHelper::Running(), nullptr);
        TestSDKHelper::Running()->Use(store, ads);
    }
    // After each boot: the real explore shop, the recording forms and monster
    // (the game's own monster when `realMonster`), the analytics recorded.
    void Attach(bool realMonster = false) {
        auto links = Explore().GetLinks();
        links.ui = &ui;
        Explore().SetLinks(links);
        Explore().SetEnemy(realMonster ? nullptr : &monster);
        Explore().SetShopManager(nullptr);
        Mossvale::EventSDKController::Layers layers;
        layers.analytics = std::make_unique<StoreTest::Analytics>(reports);
        layers.attribution = std::make_unique<StoreTest::Attribution>(reports);
        layers.hook = std::make_unique<StoreTest::Hook>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
    }

    static Mossvale::EventGiftForm* GiftForm() {
        // The cast gives null when the form found is of another type or there is none, so callers
        // check the result first.
        return dynamic_cast<Mossvale::EventGiftForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::EventGiftForm));
    }
    ::testing::AssertionResult TapGift(const std::string& part) {
        // The path is quoted because Window contains spaces; part is relative to Panel/Bg.
        return Script("tap ui \"" + Window + "/Panel/Bg/" + part + "\"\nwait 0.1");
    }
    // The reward flights open now, by kind.
    static std::vector<int> Flights() {
        std::vector<int> kinds;
        for (auto* form : TovFramework::Game::UI->GetAllLoadedUIForms()) {
            const auto* flight = dynamic_cast<const Mossvale::GoldEffectForm*>(form);
            // Forms of other types and flights without arguments are skipped; two open flights of
            // one kind give two entries.
            if (flight && flight->Args()) kinds.push_back(static_cast<int>(flight->Args()->EffectType));
        }
        return kinds;
    }
    static int Energy() { return Mossvale::UserInfo::CurUser().Energy; }
    int Reported(const std::string& event, const nlohmann::ordered_json& properties) const {
        // An ordered_json dumps its keys in insertion order, so properties must be listed in the
        // order they were reported: {{"a", 1}, {"b", 2}} becomes {"a":1,"b":2}.
        return reports.Count("track " + event + " " + properties.dump());
    }
    bool GiftButton() {
        Engine::GameObject* button = app->GetWorld().Find(std::string(ExploreScene::Screen) + "/GiftBtn");
        return button && button->ActiveSelf();
    }

    std::shared_ptr<TestStoreService> store = std::make_shared<TestStoreService>();
    std::shared_ptr<TestAdsService> ads = std::make_shared<TestAdsService>();
    StoreTest::Reports reports;
};
