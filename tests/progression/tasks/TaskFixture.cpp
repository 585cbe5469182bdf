/*
 * Prepares a saved game with a chosen task record, boots it and records what the tasks send, so
 * that tests can compare events, analytics and the file on disk with what they expect. The order
 * matters: the constructor thins the layout pieces, BootTasks writes the record before the boot,
 * and the event handlers and tracking hook attach after it. Those callbacks write straight into
 * the fixture's lists, so they depend on the fixture being alive. The remaining helpers build and
 * run script lines that play touches, or search the board for free land to put test pieces on.
 */
#include "progression/tasks/TaskFixture.h"

#include <algorithm>
#include <deque>
#include <set>

#include "board/grid/MapGrid.h"
#include "board/grid/MapTile.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserInfo.h"
#include "progression/MainTaskDoneEventArgs.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "tov/core/Game.h"
#include "tov/platform/TimeUtility.h"

namespace {

// Forwards each tracked event to `track`, which must be set before the first event arrives, since
// calling an empty std::function throws.
struct Hook final : Mossvale::ITrackingHook {
    std::function<void(const std::string&, const nlohmann::ordered_json&)> track;
    void Track(const std::string& event, const nlohmann::ordered_json& properties) override { track(event, properties); }
};

}  // namespace

TaskFixture::TaskFixture() {
    // Both ends of the row and column ranges are included. Inside them a piece stays only if its
    // id ends in 101: 1101 % 1000 is 101 and stays, 1301 % 1000 is 301 and goes.
    std::erase_if(pieces, [](const Mossvale::BoxAttr& piece) {
        return piece.Row >= 13 && piece.Row <= 22 && piece.Col >= 2 && piece.Col <= 9 && piece.BoxId % 1000 != 101;
    });
}

// The handlers capture `this`, so they have to leave the event pool before the lists they fill are
// destroyed. There may be no pool at this point, and a subscription still at 0 means BootTasks
// never got as far as making it.
TaskFixture::~TaskFixture() {
    if (auto* events = TovFramework::Game::Event) {
        if (tipSub) events->Unsubscribe(Mossvale::TipChangeEventArgs::EventId, tipSub);
        if (mainSub) events->Unsubscribe(Mossvale::MainTaskDoneEventArgs::EventId, mainSub);
    }
}

Mossvale::TaskInfo TaskFixture::Today(std::int64_t clockMs) {
    Mossvale::TaskInfo info;
    info.DayTime = clockMs;
    // The week's time lies six days past the day's: for a clock at noon on the 1st it is noon on
    // the 7th.
    info.WeekTime = clockMs + 6 * DayMs;
    info.DayTasks.assign(Mossvale::TaskManager::DayTaskNum, 0);
    return info;
}

// The assertions here return from this function alone, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void TaskFixture::BootTasks(std::optional<Mossvale::TaskInfo> saved, std::int64_t clockMs) {
    if (saved) {
        // The helper works on the same folder OnDisk reads. Load comes before SetObject so that
        // the record is set on top of what the file already holds, and Save must succeed or the
        // boot would start from other data.
        Mossvale::TovSettingHelper disk(root / "save");
        disk.Load();
        disk.SetObject(Mossvale::SaveKeys::TaskInfo, *saved);
        ASSERT_TRUE(disk.Save());
    }
    ASSERT_NO_FATAL_FAILURE(BootSaved(clockMs));
    auto* events = TovFramework::Game::Event;
    ASSERT_NE(events, nullptr);
    // Subscribed after the boot, so events delivered while BootSaved runs are not in the lists. Of
    // the tips, index 0 alone is kept.
    tipSub = events->Subscribe<Mossvale::TipChangeEventArgs>([this](const void*, Mossvale::TipChangeEventArgs& e) {
        if (e.Index == 0) dailyDots.push_back(e.Show);
    });
    mainSub = events->Subscribe<Mossvale::MainTaskDoneEventArgs>(
        [this](const void*, Mossvale::MainTaskDoneEventArgs& e) { mainTaskEvents.emplace_back(e.TaskType, e.Num); });
    auto hook = std::make_unique<Hook>();
    hook->track = [this](const std::string& event, const nlohmann::ordered_json& properties) { Record(event, properties); };
    // The hook is the one layer set here. Ownership goes to the layers and then to the controller,
    // so `hook` is empty after the move and its callback has to be assigned before that.
    Mossvale::EventSDKController::Layers layers;
    layers.hook = std::move(hook);
    Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
}

// Keeps the two task reports and ignores other events. `at` throws if a property is absent, so a
// report without its "taskid" or "action" makes the test fail instead of being stored half empty.
void TaskFixture::Record(const std::string& event, const nlohmann::ordered_json& properties) {
    if (event == "daily_task") {
        dailyReports.emplace_back(properties.at("taskid").get<std::string>(), properties.at("action").get<int>());
    } else if (event == "main_task") {
        mainReports.push_back(properties.at("taskid").get<std::string>());
    }
}

// Shares its name with the recorder above but hands out the game's current record by reference, so
// a change made through it changes what the game sees.
Mossvale::TaskInfo& TaskFixture::Record() const { return Mossvale::UserInfo::CurTaskInfo(); }

std::optional<Mossvale::TaskInfo> TaskFixture::OnDisk() const {
    // A new helper reads the file afresh, so the answer reflects what was really saved and not
    // what the running game still holds in memory.
    Mossvale::TovSettingHelper disk(root / "save");
    if (!disk.Load()) return std::nullopt;
    return disk.GetObject<Mossvale::TaskInfo>(Mossvale::SaveKeys::TaskInfo);
}

// The cast to a reference throws std::bad_cast if the application runs on another kind of clock.
Engine::ManualWallClock& TaskFixture::Clock() const { return dynamic_cast<Engine::ManualWallClock&>(app->Clock()); }

void TaskFixture::PauseAndResume() {
    TovFramework::Game::OnApplicationPause(true);
    TovFramework::Game::OnApplicationPause(false);
}

bool TaskFixture::FormOpen(int formId) {
    auto* ui = TovFramework::Game::UI;
    // Without a UI component no form can be open, so the answer is false and not a crash.
    return ui && Mossvale::UIExtension::HasUIForm(*ui, formId);
}

::testing::AssertionResult TaskFixture::TalkThrough() {
    if (auto opened = Script("wait-until form-open 124 within 2"); !opened) return opened;
    // The form is checked before each tap, and there is no check after the tenth, so a dialogue
    // passes if it closes within nine taps.
    for (int line = 0; line < 10; ++line) {
        if (!FormOpen(124)) return ::testing::AssertionSuccess();
        if (auto tapped = Script("tap screen 270 600\nwait 0.4"); !tapped) return tapped;
    }
    return ::testing::AssertionFailure() << "the dialogue did not end";
}

// The quotes are part of the result because the path contains spaces. An empty `path` names the
// form itself, without a trailing slash.
std::string TaskFixture::Form(const std::string& form, const std::string& path) {
    return "\"UI Form Instances/UI Group - Default/" + form + (path.empty() ? "" : "/" + path) + "\"";
}

::testing::AssertionResult TaskFixture::TapThrough(int formId, const std::string& form) {
    // The tap waits for ClickText to be active, because a tap on the panel before that leaves the
    // form open. The last line then checks that the form really closed.
    const std::string id = std::to_string(formId);
    return Script("wait-until form-open " + id + " within 2\nwait-until object-active " + Form(form, "Panel/ClickText") +
                  " within 2\ntap ui " + Form(form, "Panel") + "\nwait 0.2\nexpect form-open " + id + " == false");
}

namespace {

constexpr int OpenLand = 4;  // the areas the fixture's player has open

// The tiles around are free open land: no piece would join a group there,
// and none stands over the tile to catch the finger.
bool ApartFrom(Mossvale::MapManager& board, std::pair<int, int> at) {
    // Checks a block of five rows by three columns, the tile itself included: for (10, 5) that is
    // rows 8 to 12 and columns 4 to 6. One tile off the board is enough to refuse, so tiles near
    // the edge do not qualify.
    for (int dr = -2; dr <= 2; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = at.first + dr, c = at.second + dc;
            if (!board.Contains(r, c)) return false;
            const Mossvale::MapTile* tile = board.TileByRC(r, c);
            if (!tile->IsEmpty() || tile->TileType < 1 || tile->TileType > OpenLand) return false;
        }
    }
    return true;
}

std::vector<std::pair<int, int>> FreeNeighbours(Mossvale::MapManager& board, std::pair<int, int> at) {
    std::vector<std::pair<int, int>> found;
    // Rows are staggered, so the steps to the four neighbours depend on whether the row is odd or
    // even. Using the wrong table would answer tiles that do not touch this one.
    const auto& steps = (at.first & 1) ? Mossvale::MapGrid::oddFour : Mossvale::MapGrid::evenFour;
    for (const auto& [dr, dc] : steps) {
        const int r = at.first + dr, c = at.second + dc;
        if (!board.Contains(r, c)) continue;
        const Mossvale::MapTile* tile = board.TileByRC(r, c);
        if (tile->IsEmpty() && tile->TileType >= 1 && tile->TileType <= OpenLand) found.emplace_back(r, c);
    }
    return found;
}

}  // namespace

// Takes the first start tile, row by row, from which both the whole group and a fitting separate
// tile are found; a start that lacks either is passed over. Nothing is put on the board until both
// are known.
std::vector<TaskFixture::Cell> TaskFixture::PlaceGroup(int id, int count, Cell& apart) {
    Mossvale::MapManager& board = Board();
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const Mossvale::MapTile* start = board.TileByRC(r, c);
            if (!start->IsEmpty() || start->TileType < 1 || start->TileType > OpenLand || !ApartFrom(board, {r, c})) {
                continue;
            }
            // A connected group of free tiles from here, breadth first.
            std::vector<Cell> group{{r, c}};
            std::set<Cell> seen{{r, c}};
            std::deque<Cell> queue{{r, c}};
            while (!queue.empty() && static_cast<int>(group.size()) < count) {
                const Cell at = queue.front();
                queue.pop_front();
                for (const Cell& next : FreeNeighbours(board, at)) {
                    // A tile is marked as seen before the size is checked. With `count` 3 and four
                    // fitting neighbours, two join the start tile and the other two are seen
                    // without being members, so they are not used as the tile between either.
                    if (!ApartFrom(board, next) || !seen.insert(next).second) continue;
                    if (static_cast<int>(group.size()) >= count) continue;
                    group.push_back(next);
                    queue.push_back(next);
                }
            }
            if (static_cast<int>(group.size()) < count) continue;
            // A free tile two steps away that touches none of the group.
            std::optional<Cell> away;
            size_t next = 0;  // the member it is dragged onto, over one free tile
            for (size_t m = 0; m < group.size() && !away; ++m) {
                for (const Cell& near : FreeNeighbours(board, group[m])) {
                    if (seen.count(near)) continue;
                    for (const Cell& far : FreeNeighbours(board, near)) {
                        // The group is not placed yet, so its tiles still count as free and can
                        // appear among these neighbours. That is what lets the test below notice
                        // contact with a member.
                        const auto touching = FreeNeighbours(board, far);
                        const bool touches = std::any_of(group.begin(), group.end(), [&](const Cell& g) {
                            return far == g || std::find(touching.begin(), touching.end(), g) != touching.end();
                        });
                        // Lower rows stand in front: from there the finger picks
                        // the piece itself, not the art of one behind it.
                        const bool inFront = far.first < group[m].first;
                        // The break leaves the innermost loop alone; the checks on `away` keep
                        // later candidates from replacing the first one found.
                        if (!touches && !away && inFront && ApartFrom(board, far)) {
                            away = far;
                            next = m;
                        }
                    }
                }
            }
            if (!away) continue;
            apart = *away;
            // Callers expect the member two steps from `apart` first, so it changes places with
            // the start tile.
            std::swap(group.front(), group[next]);
            for (const Cell& cell : group) board.ShowBox(id, cell.first, cell.second, 0);
            board.ShowBox(id, apart.first, apart.second, 0);
            Look(group.front().first, group.front().second);
            Idle(0.5);
            return group;
        }
    }
    // This does not stop the test, and `apart` stays as the caller left it, so callers have to
    // check the size of the result before using either.
    ADD_FAILURE() << "no free group of " << count << " tiles on the open land";
    return {};
}

// From (12, 5) to (14, 5) it gives "drag tile 12 5 to tile 14 5 over 0.6", with a line break at
// the end so that more script lines can follow directly.
std::string TaskFixture::Drag(Cell from, Cell to) {
    return "drag tile " + std::to_string(from.first) + " " + std::to_string(from.second) + " to tile " +
           std::to_string(to.first) + " " + std::to_string(to.second) + " over 0.6\n";
}
