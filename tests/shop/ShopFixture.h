// The shipped game for a returning player on the island with the tests'
// store and advert service, the analytics and platform events recorded, and
// the shop window opened on a tab as the main screen's buttons open it.
// Cells are found and tapped by their path in the window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "engine/core/GameObject.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/GoldChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "startup/StoreFixture.h"
#include "store/shop/ShopForm.h"
#include "store/shop/ShopItem.h"
#include "tov/core/EventPool.h"
#include "tov/ui/UITabManager.h"

class ShopFixture : public StoreFixture {
protected:
    ~ShopFixture() override {
        if (auto* events = TovFramework::Game::Event; events && app) {
            if (goldSub) events->Unsubscribe(Mossvale::GoldChangeEventArgs::EventId, goldSub);
            if (diamondSub) events->Unsubscribe(Mossvale::DiamondChangeEventArgs::EventId, diamondSub);
        }
    }

    // On the island with `gold` and `diamonds`, the change events recorded.
    void BootShop(int gold = 500, int diamonds = 0, std::int64_t clockMs = StartClockMs) {
        BootWithDoubles(clockMs);
        ToIsland();
        auto& user = Mossvale::UserInfo::CurUser();
        user.Gold = gold;
        user.Diamond = diamonds;
        Mossvale::UserInfo::SaveUser();
        auto* events = TovFramework::Game::Event;
        goldSub = events->Subscribe<Mossvale::GoldChangeEventArgs>(
            [this](const void*, Mossvale::GoldChangeEventArgs& e) { goldEvents.push_back(e.Gold); });
        diamondSub = events->Subscribe<Mossvale::DiamondChangeEventArgs>(
            [this](const void*, Mossvale::DiamondChangeEventArgs& e) { diamondEvents.push_back(e.Num); });
    }
    // Opens the shop on `tab` and lets its fade finish; none when it did not open.
    Mossvale::ShopForm* OpenShop(int tab) {
        Mossvale::UIExtension::OpenUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopForm, std::int32_t{tab});
        if (!Script("wait-until form-open 110 within 2\nwait 0.4")) return nullptr;
        return Shop();
    }
    static Mossvale::ShopForm* Shop() {
        return dynamic_cast<Mossvale::ShopForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ShopForm));
    }
    static int CurTab() {
        const Mossvale::ShopForm* shop = Shop();
        return shop && shop->TabManager() ? shop->TabManager()->CurIndex() : -1;
    }
    // The window's object at `path` below its panel, quoted for a script line.
    static std::string Path(const std::string& path) {
        return "\"UI Form Instances/UI Group - Default/ShopForm/Panel/Bg/" + path + "\"";
    }
    Mossvale::ShopItem* Cell(const std::string& path) const {
        Engine::GameObject* object =
            app->GetWorld().Find("UI Form Instances/UI Group - Default/ShopForm/Panel/Bg/Pages/" + path);
        return object ? object->GetComponent<Mossvale::ShopItem>() : nullptr;
    }
    bool Shown(const std::string& path) const {
        const Mossvale::ShopItem* cell = Cell(path);
        return cell && cell->GetGameObject().ActiveInHierarchy();
    }
    // Taps the shown button of the cell at `path` below the pages.
    ::testing::AssertionResult TapCell(const std::string& path, Mossvale::ShopItemType button) {
        static const char* names[] = {"Free", "Ads", "Time", "Diamond", "Gold"};
        return Script("tap ui " + Path("Pages/" + path + "/Btns/" + names[static_cast<int>(button)]) + "\nwait 0.1");
    }
    ::testing::AssertionResult TapTab(int tab) {
        return Script("tap ui " + Path("Tabs/Tab" + std::to_string(tab)) + "\nwait 0.1");
    }
    // A piece of `id` on the first empty tile of the open land; false without room.
    static bool PlacePiece(int id) {
        auto* board = Mossvale::Mossvale::MapManager;
        for (int r = 0; r < board->Rows(); ++r) {
            for (int c = 0; c < board->Cols(); ++c) {
                Mossvale::MapTile* t = board->TileByRC(r, c);
                if (t->TileType != 1 || !t->IsEmpty()) continue;
                board->ShowBox(id, r, c, 0);
                return true;
            }
        }
        return false;
    }
    static int Gold() { return Mossvale::UserInfo::CurUser().Gold; }
    static int Diamonds() { return Mossvale::UserInfo::CurUser().Diamond; }
    static int Energy() { return Mossvale::UserInfo::CurUser().Energy; }
    // The tracked analytics events named `event`, as "<event> <properties>".
    std::vector<std::string> Tracked(const std::string& event) const {
        std::vector<std::string> found;
        for (const std::string& line : reports.lines) {
            if (line.rfind("track " + event + " ", 0) == 0) found.push_back(line.substr(6));
        }
        return found;
    }

    std::vector<int> goldEvents, diamondEvents;

private:
    TovFramework::EventSubscription goldSub = 0, diamondSub = 0;
};
