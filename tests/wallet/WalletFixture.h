// A headless run with the wallet on its real countdowns, event pool and save
// store, a settings "disk" that survives a restart, a Level table where level
// L needs 10 × L experience, and recording neighbours.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "frame/kits/CountManager.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/EnergyTimeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/LevelChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/player/WorkChangeEventArgs.h"
#include "frame/tables/DRLevel.h"
#include "tov/core/EventPool.h"
#include "tov/data/DataTableManager.h"
#include "tov/platform/ISettingHelper.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/TimeComponent.h"
#include "tov/platform/TimeUtility.h"
#include "TestFolder.h"

// Settings in memory; Save copies them to the "disk", Load reads the disk back.
class MemorySettingHelper final : public TovFramework::ISettingHelper {
public:
    using Map = std::map<std::string, std::string>;
    // The map is shared with the fixture, so it outlives this helper, which goes away with each
    // run's application. The helper starts with empty memory and sees the disk's values once Load
    // has run.
    explicit MemorySettingHelper(std::shared_ptr<Map> disk) : disk(std::move(disk)) {}

    // Rises with each Save call, whether or not a value has changed since the last one.
    int saves = 0;

    int Count() const override { return static_cast<int>(memory.size()); }
    // Replaces the memory as a whole: a value set but not saved before Load is lost, and an empty
    // disk gives empty memory. An empty disk still counts as a success.
    bool Load() override {
        memory = *disk;
        return true;
    }
    // The disk becomes an exact copy of the memory, so a setting removed in memory leaves the disk
    // here too. Until this call, Set and Remove are invisible to the next run.
    bool Save() override {
        ++saves;
        *disk = memory;
        return true;
    }
    std::vector<std::string> GetAllSettingNames() const override {
        std::vector<std::string> names;
        GetAllSettingNames(names);
        return names;
    }
    // Appends in key order without clearing `results`, so a caller that passes a filled vector
    // keeps its earlier names. The overload above starts from an empty one.
    void GetAllSettingNames(std::vector<std::string>& results) const override {
        for (const auto& [key, value] : memory) results.push_back(key);
    }
    bool HasSetting(const std::string& name) const override { return memory.contains(name); }
    bool RemoveSetting(const std::string& name) override { return memory.erase(name) > 0; }
    void RemoveAllSettings() override { memory.clear(); }
    // The comparison is exact: "true" or "1" would read as false. The default stands in for a
    // missing key, not for text that is no bool.
    bool GetBool(const std::string& name, bool defaultValue) const override {
        auto it = memory.find(name);
        return it == memory.end() ? defaultValue : it->second == "True";
    }
    // std::stoi throws on text that doesn't start with a number, so a setting read with the wrong
    // type fails the test loudly instead of giving the default.
    int GetInt(const std::string& name, int defaultValue) const override {
        auto it = memory.find(name);
        return it == memory.end() ? defaultValue : std::stoi(it->second);
    }
    float GetFloat(const std::string& name, float defaultValue) const override {
        auto it = memory.find(name);
        return it == memory.end() ? defaultValue : std::stof(it->second);
    }
    std::optional<std::string> GetString(const std::string& name) const override {
        auto it = memory.find(name);
        return it == memory.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetBool(const std::string& name, bool value) override { memory[name] = value ? "True" : "False"; }
    void SetInt(const std::string& name, int value) override { memory[name] = std::to_string(value); }
    // std::to_string keeps six decimals, so 0.1234567 is read back as 0.123457. Compare a reloaded
    // float with a tolerance.
    void SetFloat(const std::string& name, float value) override { memory[name] = std::to_string(value); }
    void SetString(const std::string& name, const std::string& value) override { memory[name] = value; }

private:
    std::shared_ptr<Map> disk;
    // The working copy that the getters and setters use; the disk is touched by Load and Save
    // alone.
    Map memory;
};

// Forms are noted and not opened. The user data stays in its std::any, so a test has to cast it to
// the exact type the wallet put in.
struct RecordingUi final : Mossvale::IUIExtension {
    std::vector<std::pair<int, std::any>> forms;
    std::vector<std::string> tips;
    void OpenUIForm(int formId, std::any userData) override { forms.emplace_back(formId, std::move(userData)); }
    void OpenTipForm(const std::string& key) override { tips.push_back(key); }
};

struct RecordingTasks final : Mossvale::ITaskManager {
    std::vector<std::pair<int, int>> daily;           // (type, num)
    std::vector<std::tuple<int, int, int>> mainTasks;  // (type, id, num)
    int levelUps = 0;
    int dayChecks = 0;
    void AddTaskNum(int type, int num) override { daily.emplace_back(type, num); }
    void MainTaskDone(int type, int id, int num) override { mainTasks.emplace_back(type, id, num); }
    // The level is dropped here and the calls are counted; RecordingAnalytics keeps the levels
    // themselves.
    void LevelUp(int) override { ++levelUps; }
    void CheckToday() override { ++dayChecks; }
};

struct RecordingAnalytics final : Mossvale::IEventSDKController {
    std::vector<int> levelUps;
    std::vector<std::pair<int, int>> goldGets;
    void LevelUp(int level) override { levelUps.push_back(level); }
    void GoldGet(int source, int amount) override { goldGets.emplace_back(source, amount); }
};

struct RecordingNetwork final : Mossvale::INetworkManager {
    int uploads = 0;
    void UploadData() override { ++uploads; }
};

// Gives three answers: an id absent from `subscribed` has no info, an id mapped to false has info
// that says not subscribed, and one mapped to true is subscribed.
struct FakeStore final : Mossvale::IIAPController {
    std::map<std::string, bool> subscribed;
    std::optional<Mossvale::SubscriptionInfo> GetSubInfo(const std::string& id) const override {
        auto it = subscribed.find(id);
        if (it == subscribed.end()) return std::nullopt;
        Mossvale::SubscriptionInfo info;
        info.isSubscribed = it->second;
        return info;
    }
};

// The recorders are members of the fixture and Boot doesn't empty them, so tasks, forms and
// uploads add up across a Restart. The event log is the exception: Boot clears it just before the
// wallet's Init.
class WalletFixture : public ::testing::Test {
public:
    // 24 × 3600 × 1000 milliseconds.
    static constexpr std::int64_t Day = 86'400'000;

protected:
    // Noon of 10 March 2026 on the local clock.
    static std::int64_t Noon() {
        return TovFramework::TimeUtility::GetTimeMillis(TovFramework::DateTime::FromParts(2026, 3, 10, 12));
    }

    void SetUp() override {
        folder = TestFolder("mossvale-wallet");
        // Clears what an interrupted run may have left in the folder, before the application is
        // given it as its data folder.
        std::filesystem::remove_all(folder);
        levels = std::make_unique<TovFramework::DataTable<Mossvale::DRLevel>>("", "Mossvale.DRLevel");
        std::string text = "#\tId\t\tExp\tRewardType\tRewardNum\tRewardExp\n";
        // The first and third columns stay empty to match the header. Level 3 becomes the row "3,
        // empty, 30, 1, 5, 0" after its leading tab.
        for (int level = 1; level <= 50; ++level) text += "\t" + std::to_string(level) + "\t\t" + std::to_string(level * 10) + "\t1\t5\t0\n";
        ASSERT_FALSE(TovFramework::DataTableManager::ParseDataTable(*levels, "Level", text, false));
        Boot(Noon());
    }
    void TearDown() override {
        // The application goes first, while the recorders the wallet points to still exist: they
        // are declared after `app`, so plain member destruction would end them before it. The
        // folder is removed once nothing runs on it.
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // A fresh run at the given wall-clock time on the same settings disk.
    // `prepare` edits the loaded save before the wallet's Init.
    template <class Prepare>
    void Boot(std::int64_t nowMs, Prepare prepare) {
        // Ends the old run before the new one is built. From here until they are set again below,
        // the raw pointers to the clock, the helper and the components refer to objects that are
        // gone.
        app.reset();
        Engine::ApplicationOptions options;
        options.dataFolder = folder;
        auto clockOwner = std::make_unique<Engine::ManualWallClock>(nowMs);
        // The pointer is taken before ownership moves into the application; it stays good until
        // the next Boot.
        clock = clockOwner.get();
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(), options,
                                                    std::move(clockOwner));
        auto* root = app->GetWorld().CreateObject("Game");
        events = root->AddComponent<TovFramework::EventPool>();
        auto helperOwner = std::make_unique<MemorySettingHelper>(disk);
        helper = helperOwner.get();
        setting = root->AddComponent<TovFramework::SettingComponent>(std::move(helperOwner));
        countManager = root->AddComponent<Mossvale::CountManager>();
        // The countdowns read the same manual clock as the wallet, so both agree on the time after
        // a jump.
        countManager->SetWallClock(clock);
        timeComponent = root->AddComponent<TovFramework::TimeComponent>();
        wallet = root->AddComponent<Mossvale::GameManager>();
        Record();
        // A frame of zero seconds leaves the clock where it is. It has to come before
        // UserInfo::Init, which would otherwise read settings that are not loaded yet.
        Frames(1, 0);  // the components start; the settings store loads the disk
        Mossvale::UserInfo::Init(*setting);
        prepare(Mossvale::UserInfo::CurUser());

        Mossvale::GameManager::Links links;
        links.clock = clock;
        links.events = events;
        links.countManager = countManager;
        links.time = timeComponent;
        links.levelTable = levels.get();
        links.taskManager = &tasks;
        links.analytics = &analytics;
        links.networkManager = &network;
        links.ui = &ui;
        wallet->SetLinks(links);
        // Drops whatever was delivered while the components started, so Logged counts from the
        // wallet's Init onwards.
        log.clear();
        wallet->Init();
        Frames(1, 0);  // delivers what Init fired
    }
    void Boot(std::int64_t nowMs) {
        Boot(nowMs, [](Mossvale::UserData&) {});
    }
    // Restart `lateMs` after the current wall-clock time.
    template <class Prepare>
    void Restart(std::int64_t lateMs, Prepare prepare) {
        // The old clock is read while the argument is built, before Boot destroys it. The new run
        // therefore begins exactly `lateMs` after the old one stopped.
        Boot(clock->NowLocalMs() + lateMs, prepare);
    }
    void Restart(std::int64_t lateMs) {
        Restart(lateMs, [](Mossvale::UserData&) {});
    }

    // Frames of `seconds` each; the wall clock moves with real time.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame runs, so code in the frame sees the time at its
            // end. Adding 0.5 rounds to the nearest millisecond: 0.25 s gives 250.5, cut to 250.
            clock->AdvanceMs(static_cast<std::int64_t>(seconds * 1000 + 0.5));
            app->RunFrame(seconds);
        }
    }
    // Quarter-second frames keep real time on exact whole seconds.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 4 + 0.5), 0.25); }

    // The app in the background for `seconds`, then back. Real time has
    // moved on by the time the resume is handled.
    void PauseFor(double seconds) {
        // The whole absence is one long frame between the two events. PauseFor(10) moves the clock
        // by 10,000 ms once, and the resume then reads the later time.
        wallet->Game_PauseEvent(true, 0);
        Frames(1, seconds);
        wallet->Game_PauseEvent(false, static_cast<float>(seconds));
    }

    Mossvale::UserData& User() { return Mossvale::UserInfo::CurUser(); }
    std::int64_t Now() const { return clock->NowLocalMs(); }
    // Answers -1 when no countdown exists, which keeps "not regenerating" apart from a countdown
    // that has reached 0.
    int EnergyLeft() const {
        auto* count = wallet->EnergyCountDown();
        return count ? count->LeftTime() : -1;
    }
    // Counts delivered events. One that was just fired shows up after the pool has had a frame to
    // deliver it.
    int Logged(const std::string& name) const {
        int n = 0;
        for (const auto& [event, value] : log) n += event == name;
        return n;
    }

    std::filesystem::path folder;
    // Made with the fixture and not by Boot, so it carries the save from run to run, while each
    // test starts with an empty one.
    std::shared_ptr<MemorySettingHelper::Map> disk = std::make_shared<MemorySettingHelper::Map>();
    // The wallet holds a plain pointer to this table in each run, so it must not be replaced while
    // an application lives.
    std::unique_ptr<TovFramework::DataTable<Mossvale::DRLevel>> levels;
    std::unique_ptr<Engine::Application> app;
    Engine::ManualWallClock* clock = nullptr;
    TovFramework::EventPool* events = nullptr;
    MemorySettingHelper* helper = nullptr;
    TovFramework::SettingComponent* setting = nullptr;
    Mossvale::CountManager* countManager = nullptr;
    TovFramework::TimeComponent* timeComponent = nullptr;
    Mossvale::GameManager* wallet = nullptr;
    RecordingTasks tasks;
    RecordingAnalytics analytics;
    RecordingNetwork network;
    RecordingUi ui;
    // Delivered events as (kind, value).
    std::vector<std::pair<std::string, int>> log;

private:
    // Each Boot makes a new event pool, so the subscriptions have to be made again on it. Gold and
    // diamond events are not logged here; a test class that needs them subscribes on its own.
    void Record() {
        using namespace Mossvale;
        events->Subscribe<EnergyChangeEventArgs>([this](const void*, EnergyChangeEventArgs& e) { log.emplace_back("Energy", e.Num); });
        events->Subscribe<EnergyTimeEventArgs>([this](const void*, EnergyTimeEventArgs& e) { log.emplace_back("EnergyTime", e.On); });
        events->Subscribe<ExpChangeEventArgs>([this](const void*, ExpChangeEventArgs& e) { log.emplace_back("Exp", e.Num); });
        events->Subscribe<LevelChangeEventArgs>([this](const void*, LevelChangeEventArgs& e) { log.emplace_back("Level", e.Num); });
        events->Subscribe<WorkChangeEventArgs>([this](const void*, WorkChangeEventArgs& e) { log.emplace_back("Work", e.Num); });
    }
};
