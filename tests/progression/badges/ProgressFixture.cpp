/*
 * Prepares a saved game with chosen badge and book records, boots it, and listens to what the game
 * reports. BootProgress writes the records to the settings file first, since the boot reads them
 * from there, and afterwards subscribes to the dot events and puts in a recording analytics
 * service. Tests then compare the collected dots and names, while the disk readers open the file
 * afresh and so see only what has been saved.
 */
#include "progression/badges/ProgressFixture.h"

#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/ObjectTipEventArgs.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "tov/core/Game.h"

namespace {

// Keeps event names alone and drops their values. It writes through a pointer into the fixture's
// vector and owns nothing itself.
struct Names final : Mossvale::IAnalyticsService {
    std::vector<std::string>* log;
    explicit Names(std::vector<std::string>& record) : log(&record) {}
    void LogEvent(const std::string& name) override { log->push_back(name); }
    void LogEvent(const std::string& name, double, const std::string&) override { log->push_back(name); }
};

}  // namespace

// A subscription of 0 means the boot did not get that far, and the event component may be gone
// already, so both are checked before unsubscribing. The handlers capture this fixture and must
// not outlive it.
ProgressFixture::~ProgressFixture() {
    if (auto* events = TovFramework::Game::Event) {
        if (tipSub) events->Unsubscribe(Mossvale::TipChangeEventArgs::EventId, tipSub);
        if (tabSub) events->Unsubscribe(Mossvale::ObjectTipEventArgs::EventId, tabSub);
    }
}

// State 3 marks an entry whose reward is taken.
Mossvale::ObjectInfo ProgressFixture::AllTaken() {
    Mossvale::ObjectInfo info;
    for (int island = 1; island <= 11; ++island) {
        const auto ids = Mossvale::ObjectManager::IslandIds(island);
        for (int id : ids.animals) info.Animals.push_back({id, 3});
        for (int id : ids.builds) info.Builds.push_back({id, 3});
        for (int id : ids.plants) info.Plants.push_back({id, 3});
        for (int id : ids.resources) info.Resources.push_back({id, 3});
    }
    // Rows for kinds 21, 22 and 23. Ids are kind * 1000 + level, so 21 gives 21001 to 21007 and 23
    // stops at 23005, 19 entries in all.
    const int rows[] = {7, 7, 5};
    for (int kind = 21; kind <= 23; ++kind) {
        for (int level = 1; level <= rows[kind - 21]; ++level) info.Moneys.push_back({kind * 1000 + level, 3});
    }
    return info;
}

Mossvale::BadgeInfo ProgressFixture::NewBadges() {
    Mossvale::BadgeInfo info;
    info.Badges.assign(Mossvale::BadgeManager::BadgeMax, {1, 0});
    return info;
}

void ProgressFixture::BootProgress(std::optional<Mossvale::BadgeInfo> badges, std::optional<Mossvale::ObjectInfo> book) {
    {
        Mossvale::TovSettingHelper disk(root / "save");
        // The result is ignored because a first boot may find no file. A record passed as nullopt
        // is not written, so one already in the file is left as it is.
        disk.Load();
        if (badges) disk.SetObject(Mossvale::SaveKeys::BadgeInfo, *badges);
        if (book) disk.SetObject(Mossvale::SaveKeys::ObjectInfo, *book);
        ASSERT_TRUE(disk.Save());
    }
    ASSERT_NO_FATAL_FAILURE(BootTasks(std::nullopt));
    auto* events = TovFramework::Game::Event;
    // Subscribed after the boot, so dots raised while the game starts are not in the lists. One
    // event type serves several dots, and the index tells badges from book.
    tipSub = events->Subscribe<Mossvale::TipChangeEventArgs>([this](const void*, Mossvale::TipChangeEventArgs& e) {
        if (e.Index == Mossvale::BadgeManager::TipIndex) badgeDots.push_back(e.Show);
        if (e.Index == Mossvale::ObjectManager::TipIndex) bookDots.push_back(e.Show);
    });
    tabSub = events->Subscribe<Mossvale::ObjectTipEventArgs>(
        [this](const void*, Mossvale::ObjectTipEventArgs& e) { tabDots.emplace_back(e.Index, e.Show); });
    Mossvale::EventSDKController::Layers layers;
    layers.analytics = std::make_unique<Names>(named);
    Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
}

std::optional<Mossvale::BadgeInfo> ProgressFixture::BadgesOnDisk() const {
    Mossvale::TovSettingHelper disk(root / "save");
    if (!disk.Load()) return std::nullopt;
    return disk.GetObject<Mossvale::BadgeInfo>(Mossvale::SaveKeys::BadgeInfo);
}

std::optional<Mossvale::ObjectInfo> ProgressFixture::BookOnDisk() const {
    Mossvale::TovSettingHelper disk(root / "save");
    if (!disk.Load()) return std::nullopt;
    return disk.GetObject<Mossvale::ObjectInfo>(Mossvale::SaveKeys::ObjectInfo);
}

int ProgressFixture::Gold() const { return Mossvale::UserInfo::CurUser().Gold; }
int ProgressFixture::Diamonds() const { return Mossvale::UserInfo::CurUser().Diamond; }

bool ProgressFixture::Open(int formId) {
    auto* ui = TovFramework::Game::UI;
    return ui && Mossvale::UIExtension::OpenUIForm(*ui, formId).has_value();
}
