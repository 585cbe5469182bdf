// The wallet's headless run with the shop's timers and the offer state on
// top: the real ShopManager and LuckyManager on the run's countdowns, event
// pool and save store, a notification stand-in, the product-grant table and
// recording neighbours.
#pragma once
#include <fstream>
#include <string>
#include <tuple>
#include <vector>


#include "frame/player/TipChangeEventArgs.h"
#include "services/PurchaseGrants.h"
#include "store/FreeBoxEventArgs.h"
#include "store/FreeEnergyEventArgs.h"
#include "store/GiftChangeEventArgs.h"
#include "store/LuckyManager.h"
#include "store/ShopManager.h"
#include "store/ShopTipEventArgs.h"
#include "tov/platform/NotificationComponent.h"
#include "wallet/WalletFixture.h"

struct FreeEnergyAnalytics final : Mossvale::IEventSDKController {
    std::vector<int> freeEnergy;
    void FreeEnergy(int num) override { freeEnergy.push_back(num); }
};

class StoreFixture : public WalletFixture {
public:
    static constexpr std::int64_t Hour = 3'600'000;
    // A delivered event: its kind, index (or -1) and show flag.
    using Heard = std::tuple<std::string, int, bool>;

protected:
    void SetUp() override {
        WalletFixture::SetUp();
        StartStore();
    }

    // A fresh run at `nowMs`; `prepare` edits the loaded save before any Init.
    template <class Prepare>
    void BootStore(std::int64_t nowMs, Prepare prepare) {
        Boot(nowMs, prepare);
        StartStore();
    }
    template <class Prepare>
    void RestartStore(std::int64_t lateMs, Prepare prepare) {
        BootStore(clock->NowLocalMs() + lateMs, prepare);
    }
    void RestartStore(std::int64_t lateMs) {
        RestartStore(lateMs, [](Mossvale::UserData&) {});
    }

    Mossvale::LuckyInfo& Lucky() { return Mossvale::UserInfo::CurLuckyInfo(); }
    // The offer record as the settings file on disk holds it.
    std::string DiskLucky() const {
        auto it = disk->find("UserInfo.LuckyInfo");
        return it == disk->end() ? std::string() : it->second;
    }
    std::string DiskUser() const {
        auto it = disk->find("UserInfo.User");
        return it == disk->end() ? std::string() : it->second;
    }
    // The offer record as the settings in memory hold it (written, maybe not flushed).
    std::string StoredLucky() const { return setting->GetString("UserInfo.LuckyInfo"); }

    // The lines of the run's log (kept across restarts) that hold `text`.
    int LogLines(const std::string& text) const {
        std::ifstream in(folder / "mossvale.log");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

    int HeardCount(const std::string& kind, int index, bool show) const {
        int n = 0;
        for (const auto& e : heard) n += e == Heard{kind, index, show};
        return n;
    }
    int HeardKind(const std::string& kind) const {
        int n = 0;
        for (const auto& e : heard) n += std::get<0>(e) == kind;
        return n;
    }

    Mossvale::ShopManager* shop = nullptr;
    Mossvale::LuckyManager* lucky = nullptr;
    TovFramework::NotificationComponent* notification = nullptr;
    Mossvale::PurchaseGrants grants;
    FreeEnergyAnalytics shopAnalytics;
    std::vector<Heard> heard;

private:
    void StartStore() {
        using namespace Mossvale;
        heard.clear();
        grants = PurchaseGrants{};
        auto* root = app->GetWorld().CreateObject("Store");
        notification = root->AddComponent<TovFramework::NotificationComponent>();
        shop = root->AddComponent<ShopManager>();
        lucky = root->AddComponent<LuckyManager>();
        events->Subscribe<TipChangeEventArgs>(
            [this](const void*, TipChangeEventArgs& e) { heard.emplace_back("Tip", e.Index, e.Show); });
        events->Subscribe<ShopTipEventArgs>(
            [this](const void*, ShopTipEventArgs& e) { heard.emplace_back("ShopTip", e.Index, e.Show); });
        events->Subscribe<FreeBoxEventArgs>(
            [this](const void*, FreeBoxEventArgs&) { heard.emplace_back("FreeBox", -1, true); });
        events->Subscribe<FreeEnergyEventArgs>(
            [this](const void*, FreeEnergyEventArgs&) { heard.emplace_back("FreeEnergy", -1, true); });
        events->Subscribe<GiftChangeEventArgs>(
            [this](const void*, GiftChangeEventArgs& e) { heard.emplace_back("Gift", -1, e.Show); });

        ShopManager::Links shopLinks;
        shopLinks.clock = clock;
        shopLinks.events = events;
        shopLinks.countManager = countManager;
        shopLinks.notification = notification;
        shopLinks.analytics = &shopAnalytics;
        shop->SetLinks(shopLinks);
        LuckyManager::Links luckyLinks;
        luckyLinks.clock = clock;
        luckyLinks.events = events;
        luckyLinks.countManager = countManager;
        luckyLinks.wallet = wallet;
        luckyLinks.bundles = shop;
        luckyLinks.network = &network;
        luckyLinks.ui = &ui;
        luckyLinks.grants = &grants;
        lucky->SetLinks(luckyLinks);
        ui.forms.clear();
        shop->Init();
        lucky->Init();
        Frames(1, 0);  // delivers what Init fired
    }
};
