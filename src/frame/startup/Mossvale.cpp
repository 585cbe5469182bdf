/*
 * Publishes the run's managers through static pointers and wires the services that depend on them.
 * Start runs the steps in order: manager lookup, analytics, purchase grants, then the platform
 * hooks. The managers belong to the registry's side and are only pointed to, while the analytics
 * facade and the grants table are owned here and published as raw pointers. The destructor empties
 * the static pointers, so code that reads them has to expect null before Start and after the
 * object is gone.
 */
#include "activity/ActivityManager.h"
#include "board/grid/DropManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "explore/ExploreManager.h"
#include "explore/shop/ExploreShopManager.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/SoundExtension.h"
#include "frame/player/GameManager.h"
#include "progression/BadgeManager.h"
#include "progression/GuideManager.h"
#include "progression/ObjectManager.h"
#include "progression/orders/OrderManager.h"
#include "progression/TaskManager.h"
#include "services/AdsController.h"
#include "services/EventSDKController.h"
#include "services/IAPController.h"
#include "services/NetworkManager.h"
#include "services/PurchaseGrants.h"
#include "store/AddWorkForm.h"
#include "store/EventGiftGrant.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/SugerManager.h"
#include "tov/core/ComponentRegistry.h"
#include "tov/core/Game.h"
#include "tov/platform/AdsComponent.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

Mossvale::Mossvale(Engine::Application& app_, const TovFramework::ComponentRegistry& registry_)
    : app(app_), registry(registry_) {}

// The body runs before the members are destroyed, so the static pointers to the analytics facade
// and the grants table are already null when their owners free them.
Mossvale::~Mossvale() { ClearAll(); }

void Mossvale::Start() {
    InitComponent();
    StartAnalytics();
    grants = std::make_unique<::Mossvale::PurchaseGrants>();
    PurchaseGrants = grants.get();
    // The table is filled before LinkPlatform sets its hooks, so a store controller made through
    // those hooks finds both registrations already done.
    AddWorkForm::RegisterGrant(*grants);
    EventGiftGrant::Register(*grants, ExploreShopManager::GiftInfo());
    LinkPlatform();
}

void Mossvale::InitComponent() {
    // Inside this class the plain name GameManager means the static pointer, so the type has to be
    // written with its full namespace. Atlas and Explore differ from their type names and need no
    // such prefix.
    GameManager = registry.Get<::Mossvale::GameManager>();
    Atlas = registry.Get<AtlasComponent>();
    InputManager = registry.Get<::Mossvale::InputManager>();
    MapManager = registry.Get<::Mossvale::MapManager>();
    WuiManager = registry.Get<::Mossvale::WuiManager>();
    CountManager = registry.Get<::Mossvale::CountManager>();
    DropManager = registry.Get<::Mossvale::DropManager>();
    OrderManager = registry.Get<::Mossvale::OrderManager>();
    GuideManager = registry.Get<::Mossvale::GuideManager>();
    ShopManager = registry.Get<::Mossvale::ShopManager>();
    ObjectManager = registry.Get<::Mossvale::ObjectManager>();
    TaskManager = registry.Get<::Mossvale::TaskManager>();
    BadgeManager = registry.Get<::Mossvale::BadgeManager>();
    LuckyManager = registry.Get<::Mossvale::LuckyManager>();
    ActivityManager = registry.Get<::Mossvale::ActivityManager>();
    NetworkManager = registry.Get<::Mossvale::NetworkManager>();
    SugerManager = registry.Get<::Mossvale::SugerManager>();
    Explore = registry.Get<ExploreManager>();
}

// One facade for the run, over the desktop's services, which send nothing.
// The desktop's analytics service has no dependencies to check: it answers at
// once that none is available, so analytics and crash reports stay off.
void Mossvale::StartAnalytics() {
    ::Mossvale::EventSDKController::Links links;
    // The facade is given addresses of the application's own preferences and clock, not copies
    // made here.
    links.prefs = &app.Prefs();
    links.clock = &app.Clock();
    analytics = std::make_unique<::Mossvale::EventSDKController>(std::move(links));
    EventSDKController = analytics.get();
    const std::string status = analytics->Analytics().DependencyStatus();
    if (status != "Available") {
        Engine::Log::Info("Analytics dependency status '" + status + "': analytics and crash reporting stay off.");
    }
}

// The platform helper makes the game's advert and store controllers over
// its own advert and store services through the gateway's hooks, set here
// before the preload starts the helper; the store controller, which is also
// the store's catalogue, goes to the wallet. The advert account's settings
// are read from the advert component when the helper makes the controller.
void Mossvale::LinkPlatform() {
    auto* gateway = registry.Get<TovFramework::SDKComponent>();
    // Without a gateway component no hooks are set, and the rest of the start is unaffected.
    if (!gateway) return;
    // The current hooks are taken, three of them replaced and the whole set written back, so a
    // hook not named here keeps its value. None of the three lambdas captures this object; they
    // reach the managers through static pointers when they run.
    TovFramework::SDKControllerHooks hooks = gateway->ControllerHooks();
    hooks.makeAdsController = [](TovFramework::IMobileAdsService& service) -> std::unique_ptr<TovFramework::IAdsController> {
        ::Mossvale::AdsController::Settings settings;
        // Without the advert component the settings keep their defaults and the controller is
        // still made.
        if (const auto* ads = TovFramework::Game::Ads) {
            settings.rewardedUnit1 = ads->RewardedUnit(1);
            settings.rewardedUnit2 = ads->RewardedUnit(2);
            settings.testDeviceIds = ads->TestDeviceIds();
        }
        return std::make_unique<::Mossvale::AdsController>(service, std::move(settings));
    };
    hooks.makeStoreController = [](TovFramework::IStoreService& service) -> std::unique_ptr<TovFramework::IStoreController> {
        return std::make_unique<IAPController>(service);
    };
    hooks.storeControllerMade = [](TovFramework::IStoreController& store) {
        // The hook receives the general store interface, while the wallet needs the catalogue
        // interface. The cast checks at run time that the object offers both, and gives null for a
        // store controller of another kind.
        auto* catalogue = dynamic_cast<IIAPController*>(&store);
        if (!catalogue) {
            Engine::Log::Warning("The platform's store controller has no product catalogue; the wallet sees no products.");
            return;
        }
        // The pointer is read when the hook runs, not when it is set, so a manager already cleared
        // by ClearAll is skipped.
        if (GameManager) GameManager->SetIAPController(catalogue);
    };
    gateway->SetControllerHooks(std::move(hooks));
}

// A manager pointer added to the class needs a line here too, or it would keep pointing at a
// component after this object has gone.
void Mossvale::ClearAll() {
    GameManager = nullptr; Atlas = nullptr; InputManager = nullptr; MapManager = nullptr; WuiManager = nullptr;
    CountManager = nullptr; DropManager = nullptr; OrderManager = nullptr; GuideManager = nullptr;
    ShopManager = nullptr; ObjectManager = nullptr; TaskManager = nullptr; BadgeManager = nullptr;
    LuckyManager = nullptr; ActivityManager = nullptr; NetworkManager = nullptr; SugerManager = nullptr;
    Explore = nullptr; EventSDKController = nullptr; PurchaseGrants = nullptr;
    SoundExtension::ForgetMusic();
}

}  // namespace Mossvale
