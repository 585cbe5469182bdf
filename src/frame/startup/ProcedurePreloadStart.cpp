// The preload's one-time start once every load is in: the managers in their
// fixed order, the main screen, the tutorial's start object and the main
// scene with its music.
#include "activity/ActivityManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/IslandView.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "explore/ExploreManager.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/CountManager.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/DRScene.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "frame/startup/ProcedureMain.h"
#include "frame/startup/ProcedurePreload.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "progression/BadgeManager.h"
#include "progression/GuideManager.h"
#include "progression/ObjectManager.h"
#include "progression/orders/OrderManager.h"
#include "progression/TaskManager.h"
#include "services/EventSDKController.h"
#include "services/NetworkManager.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/SugerManager.h"
#include "store/shop/ShopDiamondGrant.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataTableManager.h"
#include "tov/core/Game.h"
#include "tov/platform/NotificationComponent.h"
#include "tov/core/ProcedureManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneManager.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using TovFramework::Game;
using Managers = Mossvale;

namespace {

// Drops the id that Game::AddPauseHandler returns, so the wallet and the board, which get this
// wrapper, register handlers they cannot take back by id. LinkExplore passes its own pair of add
// and remove functions for that reason.
void AddPauseHandler(std::function<void(bool, float)> handler) { Game::AddPauseHandler(std::move(handler)); }

// Fills the wallet's links from the globals as they stand at this moment. The pointers are read
// once, so a manager or table that appears after this call does not reach the wallet, and the call
// has to come before GameManager's Init.
void LinkWallet(Engine::Application& app) {
    GameManager::Links links;
    links.clock = &app.Clock();
    links.events = Game::Event;
    links.countManager = Managers::CountManager;
    links.time = Game::Time;
    // Without a data table manager the link is null instead of a crash here. The table is fetched
    // once, so the level data has to be loaded before the managers start.
    links.levelTable = Game::DataTable ? Game::DataTable->GetDataTable<DRLevel>() : nullptr;
    links.addPauseHandler = AddPauseHandler;
    links.taskManager = Managers::TaskManager;
    links.guideManager = Managers::GuideManager;
    links.mapManager = Managers::MapManager;
    links.inputManager = Managers::InputManager;
    links.wuiManager = Managers::WuiManager;
    links.luckyManager = Managers::LuckyManager;
    links.sugerManager = Managers::SugerManager;
    links.networkManager = Managers::NetworkManager;
    links.activityManager = Managers::ActivityManager;
    links.analytics = Managers::EventSDKController;
    Managers::GameManager->SetLinks(std::move(links));
}

// Runs before GameManager has been initialised, so links.gameManager points to a wallet that
// exists but has not yet started. The task manager may store the pointer at this stage but should
// not count on the wallet's state until its own Init has returned and the wallet's has run.
void LinkTasks(Engine::Application& app) {
    TaskManager::Links links;
    links.clock = &app.Clock();
    links.random = &app.GetRandom();
    links.events = Game::Event;
    links.ui = Game::UI;
    links.gameManager = Managers::GameManager;
    links.guideManager = Managers::GuideManager;
    links.analytics = Managers::EventSDKController;
    links.boxTable = Game::DataTable ? Game::DataTable->GetDataTable<DRBox>() : nullptr;
    links.levelTable = Game::DataTable ? Game::DataTable->GetDataTable<DRLevel>() : nullptr;
    Managers::TaskManager->SetLinks(links);
}

// Called after the collection book has already been given the badge manager, so both sides of that
// pair are complete only once this step and the Init after it are done.
void LinkBadges(Engine::Application& app) {
    BadgeManager::Links links;
    links.events = Game::Event;
    links.analytics = Managers::EventSDKController;
    links.prefs = &app.Prefs();
    Managers::BadgeManager->SetLinks(links);
}

// Hands over the badge manager and the board, both of which run their Init later in the sequence.
// It takes no application because its three links all come from the globals.
void LinkCollection() {
    ObjectManager::Links links;
    links.events = Game::Event;
    links.badges = Managers::BadgeManager;
    links.board = Managers::MapManager;
    Managers::ObjectManager->SetLinks(links);
}

// The shop goes ahead of the offers and the board, which both receive this manager as their source
// of bundles.
void LinkShop(Engine::Application& app) {
    ShopManager::Links links;
    links.clock = &app.Clock();
    links.events = Game::Event;
    links.countManager = Managers::CountManager;
    links.notification = Game::Notification;
    links.sdk = Game::SDK;
    links.analytics = Managers::EventSDKController;
    Managers::ShopManager->SetLinks(links);
}

// Links the offers to the wallet and the shop, whose Init calls come earlier in the sequence, and
// also sets up the diamond grant, which has no step of its own in InitManagers.
void LinkOffers(Engine::Application& app) {
    LuckyManager::Links links;
    links.clock = &app.Clock();
    links.events = Game::Event;
    links.countManager = Managers::CountManager;
    links.wallet = Managers::GameManager;
    links.bundles = Managers::ShopManager;
    links.network = Managers::NetworkManager;
    links.grants = Managers::PurchaseGrants;
    Managers::LuckyManager->SetLinks(links);
    // Registers into the same grants object that the offers were just given, so both work on one
    // registry. It is skipped when there is none.
    if (Managers::PurchaseGrants) ShopDiamondGrant::Register(*Managers::PurchaseGrants);
}

// Most links here are plain pointers read once, but the current procedure and the camera position
// change while the game runs, so those two are functions that the board calls whenever it needs
// the answer.
void LinkBoard(Engine::Application& app) {
    MapManager::Links links;
    links.boxTable = Game::DataTable ? Game::DataTable->GetDataTable<DRBox>() : nullptr;
    links.castleTable = Game::DataTable ? Game::DataTable->GetDataTable<DRCastle>() : nullptr;
    links.entity = Game::Entity;
    links.guideManager = Managers::GuideManager;
    links.gameManager = Managers::GameManager;
    links.countManager = Managers::CountManager;
    links.clock = &app.Clock();
    // Looks up the procedure on each call, since the answer differs between the preload, the main
    // scene and the side modes. Without a procedure manager it is false.
    links.inMainProcedure = [] { return Game::Procedure && Game::Procedure->IsCurrent<ProcedureMain>(); };
    // The island's own camera, which the input manager holds only while the
    // island's scene is loaded: a side map's camera is never the island's.
    links.cameraPosition = []() -> std::optional<Engine::Vec3> {
        const InputManager* input = Managers::InputManager;
        // An empty optional lets the board tell that there is no camera from a camera that really
        // stands at the zero point.
        if (!input || !input->mCamera) return std::nullopt;
        return input->mCamera->GetTransform().Position();
    };
    links.addPauseHandler = AddPauseHandler;
    links.taskManager = Managers::TaskManager;
    links.objectManager = Managers::ObjectManager;
    links.badgeManager = Managers::BadgeManager;
    links.sugerManager = Managers::SugerManager;
    links.inputManager = Managers::InputManager;
    links.wuiManager = Managers::WuiManager;
    links.bundles = Managers::ShopManager;
    links.time = Game::Time;
    links.world = &app.GetWorld();
    links.analytics = Managers::EventSDKController;
    Managers::MapManager->SetLinks(std::move(links));
}

// The explore mode gets functions for the two things that vary or need undoing: the id of its
// scene, and the pair that adds and removes a pause handler.
void LinkExplore(Engine::Application& app) {
    ExploreManager::Links links;
    links.entity = Game::Entity;
    links.events = Game::Event;
    links.resources = Game::Resource;
    links.world = &app.GetWorld();
    // Worked out on each call, from table row to scene name, then asset path, then the scene
    // manager's id. A missing table, row or scene manager gives 0, so the caller has to treat 0 as
    // no scene.
    links.exploreSceneId = []() {
        const auto* scenes = Game::DataTable ? Game::DataTable->GetDataTable<DRScene>() : nullptr;
        const DRScene* row = scenes ? scenes->GetDataRow(PrecedureChangeScene::ExploreSceneId) : nullptr;
        if (!row || !Game::Scene) return 0;
        return Game::Scene->SceneId(TovFramework::AssetUtility::GetSceneAsset(row->Name()));
    };
    links.atlas = Managers::Atlas;
    links.board = Managers::MapManager;
    links.networkManager = Managers::NetworkManager;
    links.wallet = Managers::GameManager;
    links.wui = Managers::WuiManager;
    links.clock = &app.Clock();
    // Passes the id on to the explore manager, which needs it for removePauseHandler below.
    links.addPauseHandler = [](ExploreManager::PauseHandler handler) { return Game::AddPauseHandler(std::move(handler)); };
    links.removePauseHandler = [](int id) { Game::RemovePauseHandler(id); };
    Managers::Explore->SetLinks(std::move(links));
}

}  // namespace

// Each step links a manager and then starts it, and the steps run strictly one after another.
// Links may point forward to managers that start later, so moving a step changes which neighbours
// are ready during an Init. Add a new manager after those its Init calls into.
void ProcedurePreload::InitManagers() {
    // The name is recorded before the null check, so initOrder shows the planned sequence,
    // including managers that do not exist and were skipped. Do not read it as proof that an Init
    // ran.
    auto run = [this](const char* name, auto* manager, auto&& init) {
        initOrder.emplace_back(name);
        if (manager) init(*manager);
    };
    // For managers that need no links or clock from here, which are the notification component and
    // the order manager.
    auto plain = [](auto& manager) { manager.Init(); };
    run("NotificationComponent", Game::Notification, plain);
    run("CountManager", Managers::CountManager, [this](CountManager& counts) {
        // The clock is set before Init so that the counters already have a time source while they
        // start. The activity and event managers below follow the same order.
        counts.SetWallClock(&app.Clock());
        counts.Init();
    });
    run("TaskManager", Managers::TaskManager, [this](TaskManager& tasks) {
        LinkTasks(app);
        tasks.Init();
    });
    run("GameManager", Managers::GameManager, [this](GameManager& wallet) {
        LinkWallet(app);
        wallet.Init();
    });
    run("OrderManager", Managers::OrderManager, plain);
    run("ObjectManager", Managers::ObjectManager, [](ObjectManager& book) {
        LinkCollection();
        book.Init();
    });
    run("ShopManager", Managers::ShopManager, [this](ShopManager& shop) {
        LinkShop(app);
        shop.Init();
    });
    run("BadgeManager", Managers::BadgeManager, [this](BadgeManager& badges) {
        LinkBadges(app);
        badges.Init();
    });
    run("LuckyManager", Managers::LuckyManager, [this](LuckyManager& offers) {
        LinkOffers(app);
        offers.Init();
    });
    run("ActivityManager", Managers::ActivityManager, [this](ActivityManager& activity) {
        activity.SetClock(&app.Clock());
        activity.Init();
    });
    run("EventSDKController", Managers::EventSDKController, [](EventSDKController& analytics) {
        // The facade starts before the unlock report is installed, so a report that arrives right
        // away finds it initialised.
        analytics.Init();
        // Read at each report: the facade goes with the first scene, the save store stays.
        UserInfo::SetAnimalUnlockReport([](int count) {
            if (auto* facade = Managers::EventSDKController) facade->UnlockAnimal(count);
        });
    });
    run("SugerManager", Managers::SugerManager, [this](SugerManager& events) {
        events.SetClock(&app.Clock());
        events.Init();
    });
    run("ExploreManager", Managers::Explore, [this](ExploreManager& explore) {
        LinkExplore(app);
        explore.Init();
    });
    // Last because the board links to the widest set of managers: counters, tasks, wallet,
    // collection, shop, badges, events and analytics have all had their Init by now. Its Init may
    // therefore rely on them, which would no longer hold if it moved up.
    run("MapManager", Managers::MapManager, [this](MapManager& board) {
        LinkBoard(app);
        board.Init();
        // Needs the board after its Init, and sits inside the null check so that nothing is shown
        // without a board.
        IslandView::Show(app.GetWorld(), board, Game::Entity);  // the island's ground and clouds
    });
}

// Opens the main screen on a cleared UI. Closing comes first, since doing it after the open could
// take the new form down as well.
void ProcedurePreload::LoadUI() {
    // Cleared before anything else, so that a value left from earlier cannot pass for this form's
    // completion.
    mLoadUIComplete = false;
    if (!Game::UI) return;
    Game::UI->CloseAllLoadedUIForms();
    if (!UIExtension::OpenUIForm(*Game::UI, UIFormId::MainForm)) Fail("MainForm", "form 100 could not be opened");
}

// Starts the tutorial's two parts, the newbie form and the "Start" object, only while the guide is
// running. The object arrives through a callback, so completion is signalled there and not when
// this method returns.
void ProcedurePreload::LoadStart() {
    auto* guide = Managers::GuideManager;
    if (!guide || !guide->IsGuide() || !Game::UI || !Game::Resource) {
        // With no tutorial to run there is nothing to wait for, so the step counts as finished at
        // once.
        mLoadStartComplete = true;
        return;
    }
    // Given to the form as its user data, so the tutorial opens at step 0.
    constexpr int firstStep = 0;
    if (!UIExtension::OpenUIForm(*Game::UI, UIFormId::NewbieForm, firstStep)) {
        Fail("NewbieForm", "form 103 could not be opened");
    }
    TovFramework::LoadAssetCallbacks callbacks;
    // The callback holds this, so the procedure has to stay alive until the load has answered.
    callbacks.success = [this](const std::string& path, const TovFramework::AssetHandle& asset, float,
                               const std::any&) {
        // An asset can load and still be of the wrong kind. That is reported as a failure and
        // leaves mLoadStartComplete unset.
        if (!asset->Template()) {
            Fail(path, "not an object template");
            return;
        }
        if (Engine::GameObject* story = asset->Template()->Instantiate(app.GetWorld())) story->SetName("Start(Clone)");
        mLoadStartComplete = true;
    };
    // Only reports the path and the error. The completion flag stays as it was, so a failed load
    // never looks like a finished one.
    callbacks.failure = [this](const std::string& path, TovFramework::LoadResourceStatus, const std::string& error,
                               const std::any&) { Fail(path, error); };
    Game::Resource->LoadAsset(TovFramework::AssetUtility::GetPrefabsAsset("Start"), TovFramework::AssetType::Template,
                              AssetPriority, std::move(callbacks));
}

// Finds the main island in row 1 of the scene table and asks for its scene. Both the table and the
// scene manager are needed, and a lack of either ends in the same failure message.
void ProcedurePreload::LoadScene() {
    const auto* scenes = Game::DataTable ? Game::DataTable->GetDataTable<DRScene>() : nullptr;
    const DRScene* row = scenes ? scenes->GetDataRow(1) : nullptr;
    if (!row || !Game::Scene) {
        Fail("Scene row 1", "the scene table has no main island");
        return;
    }
    Game::Scene->LoadScene(TovFramework::AssetUtility::GetSceneAsset(row->Name()), 0, this);
    // Only remembered here, not played. It comes from the same row as the scene, so the two stay
    // matched.
    m_BackgroundMusicId = row->BgMusicId();
}

}  // namespace Mossvale
