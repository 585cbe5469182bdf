// The real game headless for a returning level-11 player past the tutorial
// (three huts on the island), entering explore levels from the level lists
// and leaving them by the explore screen's back button, through touches.
// The lists stand in for the island's explore portal, which is not built.
// The explore shop and the server account are test doubles that count what
// the explore mode asks of them.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "explore/ExploreManager.h"
#include "explore/orders/ExploreOrderManager.h"
#include "explore/IExploreShopManager.h"
#include "explore/MapData.h"
#include "frame/player/UserData.h"
#include "services/INetworkManager.h"
#include "startup/StartupFixture.h"

namespace ExploreScene {

constexpr const char* ChoiceForm = "UI Form Instances/UI Group - Default/ExploreChoiceForm";
constexpr const char* EventForm = "UI Form Instances/UI Group - Default/LevelEventForm";
constexpr const char* Screen = "UI Form Instances/UI Group - Main/ExploreForm";

// Counts the gift offers asked for; offers the pack button when told to.
struct CountingShop : Mossvale::IExploreShopManager {
    int offers = 0;
    bool gift = false;
    bool ShowEnergyForm() override {
        ++offers;
        return false;
    }
    bool ShowGift() const override { return gift; }
};

// A player with a save-server account: counts uploads and runs a check at each.
struct FakeAccount : Mossvale::INetworkManager {
    int uploads = 0;
    std::function<void()> atUpload;
    void UploadData() override {
        ++uploads;
        if (atUpload) atUpload();
    }
};

}  // namespace ExploreScene

class ExploreFixture : public StartupFixture {
protected:
    struct Seed {
        int energy = 80;
        int diamonds = 0;
        std::optional<Mossvale::MapData> normal;
        std::optional<Mossvale::MapData> event;
        // The main island's open areas (more than 4 wake the February event)
        // and the local date and time the game starts on, as `--date` takes it.
        int openAreas = 1;
        std::string date = "2026-01-01";
    };

    ~ExploreFixture() override;

    // Writes the save, boots the game and waits on the island with touch on;
    // the explore doubles are in place.
    void BootReturning(const Seed& seed, Engine::AssetPaths assets = Engine::AssetPaths());
    void BootReturning() { BootReturning(Seed{}); }
    // Boots on the save the folder holds (a restart, its clock at `clockMs`)
    // and waits on the island with touch on; the explore doubles are in place.
    void BootOnSave(Engine::AssetPaths assets = Engine::AssetPaths(), std::int64_t clockMs = StartClockMs);
    Mossvale::ExploreManager& Explore() const;
    // Runs after each boot before the splash's gate: a test may hand the game its platform doubles here.
    virtual void BeforeGate() {}
    Mossvale::ExploreOrderManager& Orders() const { return Explore().OrderManager(); }

    // From the island: opens the level's list, taps its go button, waits
    // under the clouds until they have parted and the map stands.
    ::testing::AssertionResult Enter(int level);
    // Taps the level's go button on the open list.
    ::testing::AssertionResult TapGo(int level);
    // Taps through the dialogue until it has closed.
    ::testing::AssertionResult EndTalk();
    // Ends the dialogue if one is open, taps the explore screen's back button
    // and waits on the island with touch on.
    ::testing::AssertionResult Leave();
    // Runs frames until the shown entities stop changing.
    void Settle();

    // The record of a slot ("UserInfo.ExploreMapKey" or "UserInfo.EventMapKey")
    // as the settings file on disk holds it.
    std::optional<Mossvale::MapData> OnDisk(const char* key) const;
    // The player's record as the settings file on disk holds it.
    std::optional<Mossvale::UserData> UserOnDisk() const;
    static std::string Row(int level);
    // What the star task `id` of the loaded map counted since the last
    // RestartCounts (since the map began before the first).
    int Counted(int id) const;
    void RestartCounts();
    static std::string ListOf(int level);

    ExploreScene::CountingShop shop;
    ExploreScene::FakeAccount account;
    std::map<int, int> countedFrom;
};
