/*
 * Sets up the order manager with a real wallet, countdowns and settings store, and records what it
 * tells the rest of the game. The constructor links everything but leaves the order manager
 * unstarted. A test calls Init with saved records to start it, drives it by frames, and then
 * compares the manager's state, the recorded calls and events, and the file on disk. The player's
 * data is reached through the global UserInfo, so the destructor has to detach it from this
 * fixture's store.
 */
#include "progression/OrderFixture.h"

#include "frame/player/SaveKeys.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/DROrder.h"
#include "progression/orders/OrderChangeEventArgs.h"
#include "tov/data/DataTableFile.h"

namespace OrderTest {

OrderFixture::OrderFixture() : KitFixture(true) {
    static_cast<Engine::ManualWallClock&>(app->Clock()).Set(Now);
    std::filesystem::create_directories(root / "settings");
    store = std::make_unique<TovFramework::SettingComponent>(std::make_unique<Mossvale::TovSettingHelper>(root / "settings"));
    store->Load();
    // UserInfo must have the loaded store before the next line or Init touches the current player.
    Mossvale::UserInfo::Init(*store);
    Mossvale::UserInfo::CurUser().GuideStep = Mossvale::IGuideManager::DoneStep;

    auto* table = tables->CreateDataTable<Mossvale::DROrder>();
    auto text = Engine::Files::ReadAll(std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/DataTables/Order.txt");
    EXPECT_TRUE(text);
    EXPECT_EQ(TovFramework::DataTableFile::Read(*table, "Order", text ? *text : "", false), std::nullopt);

    auto* managers = World().CreateObject("GameManagers");
    // Countdowns come first and the wallet second, since the order manager is linked to both.
    counts = managers->AddComponent<Mossvale::CountManager>();
    counts->SetWallClock(&app->Clock());
    wallet = managers->AddComponent<Mossvale::GameManager>();
    Mossvale::GameManager::Links walletLinks;
    walletLinks.clock = &app->Clock();
    walletLinks.events = events;
    walletLinks.countManager = counts;
    walletLinks.taskManager = &tasks;
    wallet->SetLinks(std::move(walletLinks));
    orders = managers->AddComponent<Mossvale::OrderManager>();
    Mossvale::OrderManager::Links links;
    links.orderTable = table;
    links.clock = &app->Clock();
    links.countManager = counts;
    links.events = events;
    links.wallet = wallet;
    links.board = &board;
    links.taskManager = &tasks;
    links.guideManager = &guide;
    links.sound = &sounds;
    links.random = &app->GetRandom();
    orders->SetLinks(links);
    events->Subscribe<Mossvale::TipChangeEventArgs>([this](const void*, Mossvale::TipChangeEventArgs& e) {
        // Tips for other slots are ignored, so the list holds the orders' red dot alone.
        if (e.Index == Mossvale::OrderManager::TipSlot) redDots.push_back(e.Show);
    });
    events->Subscribe<Mossvale::OrderChangeEventArgs>(
        [this](const void*, Mossvale::OrderChangeEventArgs& e) { orderChanges.push_back(e.AnimalId); });
}

OrderFixture::~OrderFixture() {
    // The base class owns the app, which would otherwise outlive the store, board and other
    // members its managers point to. Dropping it here destroys the managers first.
    app.reset();
    static TovFramework::SettingComponent nothing;  // no file behind it
    // The store dies with this fixture, so UserInfo is moved to a static one that stays valid
    // between tests.
    Mossvale::UserInfo::Init(nothing);
}

// The records have to be in place before the manager starts, as it reads them then. It can be
// called again in one test to start over with other records.
void OrderFixture::Init(std::vector<Mossvale::OrderAttr> saved, int freed) {
    Mossvale::UserInfo::CurOrderInfo().Orders = std::move(saved);
    Mossvale::UserInfo::CurMapInfo().UnlockAnim = freed;
    orders->Init();
}

std::optional<Mossvale::OrderAttr> OrderFixture::OnDisk(int animal) const {
    // A fresh helper reads the file itself, so a change that was made only in memory doesn't show
    // up here.
    Mossvale::TovSettingHelper disk(root / "settings");
    if (!disk.Load()) return std::nullopt;
    const auto info = disk.GetObject<Mossvale::OrderInfo>(Mossvale::SaveKeys::OrderInfo);
    if (!info) return std::nullopt;
    for (const auto& attr : info->Orders) {
        if (attr.AnimalId == animal) return attr;
    }
    return std::nullopt;
}

}  // namespace OrderTest
