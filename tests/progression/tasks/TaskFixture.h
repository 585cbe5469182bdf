// The shipped game for a returning player (four areas open, the first
// animal free) whose task record the test writes before the boot, with the
// events and analytics the tasks send recorded, a clock the test moves, and
// helpers to read the record on disk and to tap through the task forms.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "progression/AnimalOrdersFixture.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "tov/core/EventPool.h"

class TaskFixture : public AnimalOrdersFixture {
protected:
    // 2026-01-01 12:00 local, the middle of the day.
    static constexpr std::int64_t Noon = StartClockMs + 12 * 3600000LL;
    static constexpr std::int64_t DayMs = 86400000LL;

    // The first area's lower shore is cleared of its layout pieces, so the
    // test's own pieces stand there alone.
    TaskFixture();
    ~TaskFixture() override;

    // Boots over `saved` (none: a player without a task record yet).
    void BootTasks(std::optional<Mossvale::TaskInfo> saved, std::int64_t clockMs = Noon);
    // A record of today at `clockMs` with every counter at 0 and nothing taken.
    static Mossvale::TaskInfo Today(std::int64_t clockMs = Noon);

    Mossvale::TaskManager& Tasks() const { return *Mossvale::Mossvale::TaskManager; }
    Mossvale::TaskInfo& Record() const;
    std::optional<Mossvale::TaskInfo> OnDisk() const;
    Engine::ManualWallClock& Clock() const;
    // The application is put away and brought back.
    void PauseAndResume();

    // Recorded from the boot on: the daily red dot's values, the main-task
    // events (type, num) and the analytics "daily_task" and "main_task" reports.
    std::vector<bool> dailyDots;
    std::vector<std::pair<int, int>> mainTaskEvents;
    std::vector<std::pair<std::string, int>> dailyReports;
    std::vector<std::string> mainReports;

    // Puts `count` pieces of `id` on connected free tiles of the open land and
    // one more on a free tile apart from them, the camera over the group.
    // Answers the group's tiles, first the one two steps from `apart` (the
    // separate one).
    using Cell = std::pair<int, int>;
    std::vector<Cell> PlaceGroup(int id, int count, Cell& apart);
    static std::string Drag(Cell from, Cell to);

    // Form paths for "tap ui" lines.
    static std::string Form(const std::string& form, const std::string& path = "");
    // Waits for the hint and taps the task-complete or level-up form.
    ::testing::AssertionResult TapThrough(int formId, const std::string& form);
    // Taps through the dialogue that opens, to its end.
    ::testing::AssertionResult TalkThrough();
    static bool FormOpen(int formId);

private:
    void Record(const std::string& event, const nlohmann::ordered_json& properties);

    TovFramework::EventSubscription tipSub = 0;
    TovFramework::EventSubscription mainSub = 0;
};
