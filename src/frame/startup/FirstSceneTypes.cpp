/*
 * Gives the application's type table one maker per component name of the first scene, without
 * building anything yet. When the scene template is instantiated, a maker takes what its component
 * needs from the shared registry, builds it, and adds it to that registry for the makers that run
 * later. Construction order therefore comes from the scene's list and not from the order of the
 * registrations below. A service that is asked for too early ends the process with a log line. The
 * platform helpers, the entry objects and the view types are registered by name only and do not
 * enter the registry here.
 */
#include "frame/startup/FirstSceneTypes.h"

#include <cstdlib>
#include <string>

#include "activity/ActivityManager.h"
#include "board/grid/DropManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/BackKey.h"
#include "frame/kits/CountManager.h"
#include "frame/player/GameManager.h"
#include "frame/startup/LoadForm.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "frame/startup/ProcedureActivity.h"
#include "frame/startup/ProcedureExplore.h"
#include "frame/startup/ProcedureLaunch.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/startup/ProgreeView.h"
#include "frame/startup/ProgressForm.h"
#include "frame/startup/SplashView.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/kits/UGuiGroupHelper.h"
#include "frame/startup/WaitForm.h"
#include "progression/BadgeManager.h"
#include "progression/GuideManager.h"
#include "progression/ObjectManager.h"
#include "progression/orders/OrderManager.h"
#include "progression/TaskManager.h"
#include "services/NetworkManager.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/SugerManager.h"
#include "tov/platform/AdsComponent.h"
#include "tov/platform/DefaultSDKHelper.h"
#include "tov/platform/DesktopSDKHelper.h"
#include "tov/platform/WebSDKHelper.h"
#include "services/helpers/AndroidSDKHelper.h"
#include "services/helpers/IosSDKHelper.h"
#include "services/helpers/PemberAndroidSDKHelper.h"
#include "tov/core/BaseComponent.h"
#include "tov/platform/BuildDataComponent.h"
#include "tov/core/ComponentRegistry.h"
#include "tov/data/ConfigManager.h"
#include "tov/data/DataTableComponent.h"
#include "tov/ui/EntityManager.h"
#include "tov/core/EventPool.h"
#include "tov/platform/FontComponent.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/NotificationComponent.h"
#include "tov/core/ObjectPoolManager.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneManager.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"
#include "tov/data/TableConfigHelper.h"
#include "tov/platform/TimeComponent.h"
#include "tov/ui/UIManager.h"
#include "tov/core/WebRequestManager.h"
#include "tov/data/XmlLocalizationHelper.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::ComponentRegistry;
using Registry = std::shared_ptr<ComponentRegistry>;

namespace {

// Order matters: MakeUI numbers these groups from 1 by position, so a name inserted in the middle
// shifts the depth of every group after it.
constexpr const char* UIGroups[] = {"Main", "Default", "Guide", "Tip", "Loading"};
// These groups get no number; position only decides the order in which they are added.
constexpr const char* EntityGroups[] = {"Tile", "Box",    "Drop", "Cloud",    "Witch", "Attack",
                                        "Dec",  "Effect", "Obs",  "SealCage", "MoveBg"};
constexpr const char* SoundGroups[] = {"Music", "Sound", "UISound"};

// A service made before what it stands on is a fault of the shipped scene.
template <class T>
T& Need(const ComponentRegistry& registry, const char* who) {
    // The lookup is by type, so a null result means that no maker has added a T to this registry
    // yet.
    T* found = registry.Get<T>();
    if (!found) {
        // The message names the component that asked, not the service it lacked. If UIManager came
        // before EventPool in the scene, the line would name 'UIManager'.
        Engine::Log::Error(std::string("First scene: '") + who + "' is listed before a service it needs.");
        // Ending the process here is what lets callers take a plain reference without a null
        // check.
        std::abort();
    }
    // The reference is borrowed: the registry was only handed a raw pointer, and the component
    // belongs to whoever received it from the type table.
    return *found;
}

// Wraps a maker so that its result is also entered in the registry under T. The shared pointer is
// captured by value, so the registry lives at least as long as the stored maker, even after the
// caller of Register has let go of it.
template <class T, class Make>
void Service(Engine::TypeRegistry& types, const std::string& name, const Registry& registry, Make make) {
    types.Register(name, [registry, make]() -> std::unique_ptr<Engine::Component> {
        // The maker runs before Add, so a component cannot find itself in the registry, and other
        // makers see it only once its groups and helpers are set up.
        std::unique_ptr<T> component = make(*registry);
        // The raw pointer has to be taken before the return, which moves ownership out to the type
        // table's caller.
        registry->Add<T>(component.get());
        return component;
    });
}

// For components built without arguments. Nothing is looked up for them here, so their place in
// the scene's list is not checked by Need.
template <class T>
void Plain(Engine::TypeRegistry& types, const std::string& name, const Registry& registry) {
    Service<T>(types, name, registry, [](ComponentRegistry&) { return std::make_unique<T>(); });
}

// Builds the UI manager in a fixed order: the canvas on the instance root, then the group helper
// factory, then the groups, so both are in place before the first group is added.
std::unique_ptr<TovFramework::UIManager> MakeUI(Engine::Application& app, ComponentRegistry& r) {
    auto ui = std::make_unique<TovFramework::UIManager>(Need<TovFramework::ResourceManager>(r, "UIManager"),
                                                        Need<TovFramework::EventPool>(r, "UIManager"),
                                                        app.GetWorld(), app.GetTime());
    auto& root = ui->InstanceRoot();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    ui->SetGroupHelperFactory([](Engine::GameObject& object) { return object.AddComponent<UGuiGroupHelper>(); });
    int depth = 0;
    // The increment comes first, so Main gets depth 1, Default 2, Guide 3, Tip 4 and Loading 5.
    for (const char* group : UIGroups) ui->AddUIGroup(group, ++depth);
    return ui;
}

// The makers hold the application by reference, so it must still be alive whenever one of them
// runs, not just during this call.
void RegisterServices(Engine::Application& app, const Registry& registry) {
    using namespace TovFramework;
    auto& types = app.Types();
    Service<BaseComponent>(types, "BaseComponent", registry,
                           [&app](ComponentRegistry&) { return std::make_unique<BaseComponent>(&app); });
    // Asks nothing of the registry, so it can come early in the scene. It has to, because the UI,
    // entity, sound, config, localization, scene and data table makers all stop the process
    // without it.
    Service<ResourceManager>(types, "ResourceManager", registry, [&app](ComponentRegistry&) {
        return std::make_unique<ResourceManager>(app.Assets(), app.GetTime());
    });
    // Also has no needs of its own, yet must precede the web request, UI, entity, config,
    // localization and scene managers as well as SDKComponent.
    Plain<EventPool>(types, "EventPool", registry);
    Service<WebRequestManager>(types, "WebRequestManager", registry, [](ComponentRegistry& r) {
        return std::make_unique<WebRequestManager>(Need<EventPool>(r, "WebRequestManager"));
    });
    Service<ProcedureManager>(types, "ProcedureManager", registry, [&app](ComponentRegistry&) {
        auto procedures = std::make_unique<ProcedureManager>();
        // The procedures are collected with push_back because unique pointers cannot be copied out
        // of an initializer list.
        std::vector<std::unique_ptr<ProcedureBase>> list;
        list.push_back(std::make_unique<ProcedureLaunch>());
        list.push_back(std::make_unique<ProcedurePreload>(app));
        list.push_back(std::make_unique<ProcedureMain>());
        list.push_back(std::make_unique<PrecedureChangeScene>());
        list.push_back(std::make_unique<ProcedureExplore>(app.GetWorld()));
        list.push_back(std::make_unique<ProcedureActivity>());
        // Hands over all six procedures at once but starts none. GameEntry::Start starts
        // ProcedureLaunch after the whole scene has been instantiated.
        procedures->Initialize(std::move(list));
        return procedures;
    });
    Service<UIManager>(types, "UIManager", registry, [&app](ComponentRegistry& r) { return MakeUI(app, r); });
    Service<EntityManager>(types, "EntityManager", registry, [&app](ComponentRegistry& r) {
        auto entity = std::make_unique<EntityManager>(Need<ResourceManager>(r, "EntityManager"),
                                                      Need<EventPool>(r, "EntityManager"), app.GetWorld(),
                                                      app.GetTime());
        // The groups are added before the manager is returned, so nobody can get it from the
        // registry without them.
        for (const char* group : EntityGroups) entity->AddEntityGroup(group);
        return entity;
    });
    Service<SoundManager>(types, "SoundManager", registry, [&app](ComponentRegistry& r) {
        auto sound = std::make_unique<SoundManager>(Need<ResourceManager>(r, "SoundManager"),
                                                    app.GetBackend().Audio(), app.GetTime());
        for (const char* group : SoundGroups) sound->AddSoundGroup(group);
        return sound;
    });
    Service<SettingComponent>(types, "SettingComponent", registry, [&app](ComponentRegistry&) {
        return std::make_unique<SettingComponent>(std::make_unique<TovSettingHelper>(app.DataFolder()));
    });
    Service<ConfigManager>(types, "ConfigManager", registry, [](ComponentRegistry& r) {
        auto config = std::make_unique<ConfigManager>(Need<ResourceManager>(r, "ConfigManager"),
                                                      Need<EventPool>(r, "ConfigManager"));
        // The helper is installed through a reference to the managed object. Returning the unique
        // pointer moves only the pointer, so the object keeps its address.
        TableConfigHelper::Install(*config);
        return config;
    });
    // The system language is read from the device when this maker runs, not when it is registered.
    Service<LocalizationManager>(types, "LocalizationManager", registry, [&app](ComponentRegistry& r) {
        auto localization = std::make_unique<LocalizationManager>(
            Need<ResourceManager>(r, "LocalizationManager"), Need<EventPool>(r, "LocalizationManager"),
            app.GetBackend().Device().systemLanguage);
        XmlLocalizationHelper::Install(*localization);
        return localization;
    });
    Service<SceneManager>(types, "SceneManager", registry, [&app](ComponentRegistry& r) {
        return std::make_unique<SceneManager>(Need<ResourceManager>(r, "SceneManager"),
                                              Need<EventPool>(r, "SceneManager"), app.GetWorld());
    });
    Service<DataTableComponent>(types, "DataTableComponent", registry, [&app](ComponentRegistry& r) {
        auto tables = std::make_unique<DataTableComponent>(app.Assets());
        // The resource manager is set on the inner manager after construction, as a pointer. It
        // cannot be null, since Need either returns a live reference or ends the process.
        tables->Manager().SetResourceManager(&Need<ResourceManager>(r, "DataTableComponent"));
        return tables;
    });
    Plain<ObjectPoolManager>(types, "ObjectPoolManager", registry);
}

void RegisterFrameworkLayer(Engine::Application& app, const Registry& registry) {
    using namespace TovFramework;
    auto& types = app.Types();
    // Takes the event pool from the registry and the device from the backend. The helper is not
    // made here; it is chosen later by one of the type names registered below.
    Service<SDKComponent>(types, "SDKComponent", registry, [&app](ComponentRegistry& r) {
        return std::make_unique<SDKComponent>(Need<EventPool>(r, "SDKComponent"), app.GetBackend().Device());
    });
    // Every build's helper, chosen by the gateway's type name.
    types.Register<DesktopSDKHelper>(SDKComponent::DesktopHelperTypeName);
    types.Register<DefaultSDKHelper>(SDKComponent::DefaultHelperTypeName);
    types.Register<WebSDKHelper>(SDKComponent::WebHelperTypeName);
    // The leading colons are needed: inside this namespace a plain Mossvale names the class that
    // is registered as an entry object, not the namespace.
    types.Register<::Mossvale::AndroidSDKHelper>(::Mossvale::AndroidSDKHelper::TypeName);
    types.Register<::Mossvale::IosSDKHelper>(::Mossvale::IosSDKHelper::TypeName);
    types.Register<::Mossvale::PemberAndroidSDKHelper>(::Mossvale::PemberAndroidSDKHelper::TypeName);
    Plain<TimeComponent>(types, "TimeComponent", registry);
    Service<BuildDataComponent>(types, "BuildDataComponent", registry, [&app](ComponentRegistry&) {
        return std::make_unique<BuildDataComponent>(app.Assets());
    });
    Plain<AdsComponent>(types, "AdsComponent", registry);
    Plain<FontComponent>(types, "FontComponent", registry);
    Plain<NotificationComponent>(types, "NotificationComponent", registry);
}

// None of these makers calls Need, so a wrong place in the scene's list would not be reported here
// as it is for the services above.
void RegisterManagers(Engine::Application& app, const Registry& registry) {
    auto& types = app.Types();
    Plain<GameManager>(types, "GameManager", registry);
    Plain<AtlasComponent>(types, "AtlasComponent", registry);
    Plain<InputManager>(types, "InputManager", registry);
    Plain<MapManager>(types, "MapManager", registry);
    Plain<WuiManager>(types, "WuiManager", registry);
    Plain<CountManager>(types, "CountManager", registry);
    Plain<DropManager>(types, "DropManager", registry);
    Plain<OrderManager>(types, "OrderManager", registry);
    Plain<GuideManager>(types, "GuideManager", registry);
    Plain<ShopManager>(types, "ShopManager", registry);
    Plain<ObjectManager>(types, "ObjectManager", registry);
    Plain<TaskManager>(types, "TaskManager", registry);
    Plain<BadgeManager>(types, "BadgeManager", registry);
    Plain<LuckyManager>(types, "LuckyManager", registry);
    Plain<ActivityManager>(types, "ActivityManager", registry);
    // The one manager in this group that is built with an argument, hence Service in place of
    // Plain.
    Service<NetworkManager>(types, "NetworkManager", registry,
                            [&app](ComponentRegistry&) { return std::make_unique<NetworkManager>(app); });
    Plain<SugerManager>(types, "SugerManager", registry);
    Plain<ExploreManager>(types, "ExploreManager", registry);
}

}  // namespace

void FirstSceneTypes::Register(Engine::Application& app, std::shared_ptr<ComponentRegistry> registry) {
    // The three calls could run in another order with the same result, since they only store
    // makers; all of them must finish before the scene is instantiated.
    RegisterServices(app, registry);
    RegisterFrameworkLayer(app, registry);
    RegisterManagers(app, registry);
    auto& types = app.Types();
    // Both entry objects receive the registry by reference. The copies of the shared pointer
    // captured by the makers keep it alive once GameEntry::Start has returned.
    types.Register("Game", [&app, registry] { return std::make_unique<TovFramework::Game>(app, *registry); });
    types.Register("Mossvale", [&app, registry] { return std::make_unique<Mossvale>(app, *registry); });
    // From here on the types are registered by name alone, so a registry lookup will not find them
    // through these registrations.
    types.Register<BackKey>("BackKey");
    types.Register<SplashView>("SplashView");
    types.Register<ProgreeView>("ProgreeView");
    types.Register<LoadForm>("LoadForm");
    types.Register<ProgressForm>("ProgressForm");
    types.Register<WaitForm>("WaitForm");
}

}  // namespace Mossvale
