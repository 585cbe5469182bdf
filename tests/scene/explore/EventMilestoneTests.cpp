// The February event played through touches on the real game headless, on
// 10 February 2024 by a level-11 player with five island areas open: the
// event button opens the event levels, level 101 starts with its first
// dialogue; on the fresh map the player pans the camera, mines, merges,
// fulfils the cat's orders for the magic balls they pay, beats the first
// monster with them and claims a star; entering again offers the gift pack
// by itself, which the player buys; a restart finds it all in the save.
// The run reads the map to choose what to touch, as a player reads the
// screen; every change comes from a touch or the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GiftStoreFixture.h"
#include "engine/core/LocalDateTime.h"
#include "engine/render/Camera.h"
#include "explore/LevelBoxData.h"
#include "explore/LevelBoxType.h"
#include "explore/LevelTile.h"
#include "explore/MapData.h"
#include "explore/ObsData.h"
#include "explore/ObsType.h"
#include "explore/orders/ExploreOrder.h"
#include "explore/orders/ExploreOrderManager.h"
#include "explore/tasks/ExploreTask.h"
#include "explore/tasks/ExploreTaskForm.h"
#include "explore/tasks/ExploreTaskItem.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "startup/FrameCapture.h"

namespace {

using Mossvale::Vector3Int;
using Answer = TestStoreService::Answer;

// On the local clock: inside the event.
constexpr const char* February10 = "2024-02-10T10:00";
constexpr const char* EventBtn = "UI Form Instances/UI Group - Main/MainForm/RightSide/EventBtn";
constexpr const char* TaskForm = "UI Form Instances/UI Group - Default/ExploreTaskForm/Panel/Bg/";
constexpr const char* OrderForm = "UI Form Instances/UI Group - Default/ExploreOrderForm/Panel/Bg/";
constexpr const char* MinePanel = "GameManagers/WCanvas/WMinePanel";
// The first monster's hit points, and the star task that counts its hits.
constexpr int FirstMonsterHp = 80;
constexpr int AttackTask = 7;

class EventMilestone : public GiftStoreFixture {
protected:
    // Level 101's cat.
    static constexpr Cell CatAt{3, 13};

    // The normal slot's map, which the event never touches.
    static Mossvale::MapData NormalMap() {
        Mossvale::MapData map = Seeded({{Rose, 4, 8}});
        map.TaskNum = 15;
        return map;
    }

    // A level-11 player past the tutorial with five island areas open, on
    // the event's date, with energy enough for a morning's mining and
    // diamonds put by.
    void BootFirst() {
        Seed seed;
        seed.energy = 600;
        seed.diamonds = 300;
        seed.openAreas = 5;
        seed.date = February10;
        seed.normal = NormalMap();
        BootReturning(seed);
        Attach(true);
    }
    // Closes the game and starts it again on the save, on the same date.
    void RestartOnDate() {
        Quit();
        const auto clockMs = Engine::ParseLocalDateTime(February10);
        ASSERT_TRUE(clockMs);
        BootOnSave(Engine::AssetPaths(), *clockMs);
        Attach(true);
    }

    // From the island: the event button, then level 101's go button.
    ::testing::AssertionResult EnterByEventButton() {
        auto listed = Script(std::string("expect object-active \"") + EventBtn + "\"\ntap ui \"" + EventBtn +
                             "\"\nwait-until form-open 159 within 1\nwait 0.4");
        if (!listed) return listed;
        auto tapped = TapGo(101);
        if (!tapped) return tapped;
        auto entered = Script("wait-until procedure == ProcedureExplore within 6\nwait-until form-open 104 == false within 3");
        if (!entered) return entered;
        Settle();
        return ::testing::AssertionSuccess();
    }

    // ---- What the player sees ----

    // Every open cell of the map.
    std::vector<Mossvale::LevelTile*> OpenCells() const {
        std::vector<Mossvale::LevelTile*> cells;
        for (int row = 0; row < 60; ++row) {
            for (int col = row % 2; col < 30; col += 2) {
                Mossvale::LevelTile* tile = Explore().GetTile(row, col);
                if (tile && tile->Unlock && tile->TileArea > 0) cells.push_back(tile);
            }
        }
        return cells;
    }
    Engine::Vec2 ScreenOf(Cell cell) const {
        const Mossvale::LevelTile* tile = Explore().GetTile(cell.row, cell.col);
        const Engine::Camera* camera = Engine::Camera::Main(app->GetWorld());
        if (!tile || !camera) return {-1, -1};
        const Engine::Vec3 at = camera->WorldToScreenPoint(tile->Pos);
        return {at.x, at.y};
    }
    // Within `reach` of the middle of the map's part of the screen (1: its edge).
    static bool InView(Engine::Vec2 point, float reach = 1) {
        return std::abs(point.x - 270) < 200 * reach && std::abs(point.y - 490) < 190 * reach;
    }
    // Whether a finger put down at `point` would land on a box.
    bool OnABox(Engine::Vec2 point) const {
        for (Mossvale::LevelTile* tile : OpenCells()) {
            if (!tile->BoxData) continue;
            const Engine::Vec2 at = ScreenOf({tile->Row, tile->Col});
            if (std::abs(at.x - point.x) < 70 && std::abs(at.y - point.y) < 70) return true;
        }
        return false;
    }
    // Drags the map with a finger until the cell stands in the middle of the screen.
    ::testing::AssertionResult Show(Cell cell, float reach = 1) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Engine::Vec2 at = ScreenOf(cell);
            if (InView(at, reach)) return ::testing::AssertionSuccess();
            const Engine::Vec2 move{std::clamp(270 - at.x, -180.0f, 180.0f), std::clamp(490 - at.y, -220.0f, 220.0f)};
            std::optional<Engine::Vec2> from;
            for (float x : {270.0f, 180.0f, 360.0f}) {
                for (float y : {490.0f, 400.0f, 580.0f}) {
                    const Engine::Vec2 start{x - move.x / 2, y - move.y / 2};
                    if (!from && !OnABox(start)) from = start;
                }
            }
            if (!from) from = Engine::Vec2{270 - move.x / 2, 490 - move.y / 2};
            const Engine::Vec2 to{from->x + move.x, from->y + move.y};
            auto dragged = Script("drag screen " + std::to_string(from->x) + " " + std::to_string(from->y) + " to screen " +
                                  std::to_string(to.x) + " " + std::to_string(to.y) + " over 0.3\nwait 0.4");
            if (!dragged) return dragged;
        }
        const Engine::Vec2 at = ScreenOf(cell);
        return ::testing::AssertionFailure() << "cell " << cell.row << "," << cell.col << " stays off the screen at "
                                             << at.x << "," << at.y;
    }

    // The magic balls on the map and the damage they hold.
    std::vector<Cell> Balls() const {
        std::vector<Cell> balls;
        for (Mossvale::LevelTile* tile : OpenCells()) {
            if (tile->BoxData && tile->BoxData->BoxType() == Mossvale::LevelBoxType::Attack) {
                balls.push_back({tile->Row, tile->Col});
            }
        }
        return balls;
    }
    int BallDamage() const {
        int damage = 0;
        for (const Cell ball : Balls()) {
            const int level = Explore().GetTile(ball.row, ball.col)->BoxData->Level();
            damage += Mossvale::GameConstant::AttackDamage[static_cast<size_t>(level - 1)];
        }
        return damage;
    }
    // A standing order the bag fills.
    bool AnOrderIsFilled() const {
        for (const Mossvale::ExploreOrder* order : Orders().AllOrder()) {
            if (order->TimeOrder()) continue;
            bool filled = true;
            for (const auto& need : order->Needs()) filled = filled && Orders().GetFoodNum(need.x) >= need.y;
            if (filled) return true;
        }
        return false;
    }
    // The items the standing orders still miss.
    std::set<int> Missing() const {
        std::set<int> missing;
        for (const Mossvale::ExploreOrder* order : Orders().AllOrder()) {
            if (order->TimeOrder()) continue;
            for (const auto& need : order->Needs()) {
                if (Orders().GetFoodNum(need.x) < need.y) missing.insert(need.x);
            }
        }
        return missing;
    }
    // The next obstacle to work: a deposit waiting to be collected, then one
    // whose drops the orders miss, then magic-ball deposits, then the nearest
    // to the cat; none when nothing in reach is left to mine.
    std::optional<Cell> NextObstacle(const std::set<int>& tried) const {
        const std::set<int> missing = Missing();
        std::optional<Cell> best;
        int bestRank = 0;
        for (Mossvale::LevelTile* tile : OpenCells()) {
            for (const auto& obstacle : tile->obsDatas) {
                const Cell at{obstacle->Row(), obstacle->Col()};
                if (at.row != tile->Row || at.col != tile->Col || tried.contains(at.row * 1000 + at.col)) continue;
                const Mossvale::ObsType type = obstacle->Type();
                const auto time = obstacle->Attr()->Time;
                const bool mined = type == Mossvale::ObsType::Normal || type == Mossvale::ObsType::Res ||
                                   type == Mossvale::ObsType::Energy || type == Mossvale::ObsType::Level;
                if (!mined || (time != Mossvale::ObsData::FreeTime &&
                               !(type == Mossvale::ObsType::Level && time == Mossvale::ObsData::DoneTime))) {
                    continue;
                }
                const auto& drops = obstacle->Drops();
                const bool balls = std::find(drops.begin(), drops.end(), 102001) != drops.end();
                const bool wanted = std::any_of(drops.begin(), drops.end(), [&](int id) { return missing.contains(id); });
                const int distance = std::abs(at.row - CatAt.row) + std::abs(at.col - CatAt.col);
                const int rank = (time == Mossvale::ObsData::DoneTime ? 0 : wanted ? 1000 : balls ? 2000 : 3000) + distance;
                if (!best || rank < bestRank) {
                    best = at;
                    bestRank = rank;
                }
            }
        }
        return best;
    }

    // ---- What the player does ----

    // Taps the obstacle and, when its mine button shows, the button.
    ::testing::AssertionResult Mine(Cell cell) {
        auto shown = Show(cell);
        if (!shown) return shown;
        auto tapped = Script("tap " + At(cell) + "\nwait 0.2");
        if (!tapped) return tapped;
        Engine::GameObject* panel = app->GetWorld().Find(MinePanel);
        if (!panel || !panel->ActiveInHierarchy()) return ::testing::AssertionSuccess();
        // A deposit is collected after its mining has played.
        const bool deposit = std::any_of(Explore().GetTile(cell.row, cell.col)->obsDatas.begin(),
                                         Explore().GetTile(cell.row, cell.col)->obsDatas.end(),
                                         [](const auto& obstacle) { return obstacle->Type() == Mossvale::ObsType::Level; });
        return Script(std::string("tap ui ") + MinePanel + "/CutBtn\nwait " + (deposit ? "2.2" : "0.3"));
    }
    // Taps the cat and the done button of the order its form picks.
    ::testing::AssertionResult Fulfil() {
        auto shown = Show(CatAt);
        if (!shown) return shown;
        auto open = Script("tap " + At(CatAt) + "\nwait 0.4\nexpect form-open 153\n"
                           "expect object-active \"" + std::string(OrderForm) + "OrderPanel/OrderObj/DoneBtnObj\"");
        if (!open) return open;
        SDL_FreeSurface(CaptureFrame(*backend, "explore-order-form", [this] { Frames(1); }));
        return Script(std::string("tap ui \"") + OrderForm +
                      "OrderPanel/OrderObj/DoneBtnObj\"\nwait 0.7\nexpect form-open 153 == false\nwait 0.8");
    }
    // Taps the cat and the diamond button of the order its form picks.
    ::testing::AssertionResult PayForOrder() {
        auto shown = Show(CatAt);
        if (!shown) return shown;
        return Script("tap " + At(CatAt) + "\nwait 0.4\nexpect form-open 153\n"
                      "expect object-active \"" + std::string(OrderForm) + "OrderPanel/OrderObj/DiamondBtnObj\"\n"
                      "tap ui \"" + OrderForm + "OrderPanel/OrderObj/DiamondBtnObj\"\nwait 0.7\nexpect form-open 153 == false\nwait 0.8");
    }
    // Three boxes of a kind that merge, near enough to stand on one screen:
    // the first and the two nearest it.
    std::optional<std::vector<Cell>> ThreeAlike(bool balls) const {
        std::map<int, std::vector<Cell>> byId;
        for (Mossvale::LevelTile* tile : OpenCells()) {
            const auto& box = tile->BoxData;
            if (!box || !box->CanMerge()) continue;
            const bool ball = box->BoxType() == Mossvale::LevelBoxType::Attack;
            if (ball == balls && (ball || box->BoxType() == Mossvale::LevelBoxType::Normal)) {
                byId[box->BoxId()].push_back({tile->Row, tile->Col});
            }
        }
        for (auto& [id, cells] : byId) {
            for (const Cell target : cells) {
                auto near = cells;
                std::erase_if(near, [&](Cell c) { return c.row == target.row && c.col == target.col; });
                auto apart = [&](Cell c) { return std::abs(c.row - target.row) + std::abs(c.col - target.col); };
                std::sort(near.begin(), near.end(), [&](Cell l, Cell r) { return apart(l) < apart(r); });
                auto close = [&](Cell c) { return std::abs(c.row - target.row) <= 4 && std::abs(c.col - target.col) <= 2; };
                if (near.size() >= 2 && close(near[0]) && close(near[1])) return std::vector<Cell>{target, near[0], near[1]};
            }
        }
        return std::nullopt;
    }
    // Drags the second box beside the first and the third onto the pair.
    ::testing::AssertionResult Merge(const std::vector<Cell>& three) {
        const Cell target = three[0];
        std::optional<Cell> beside;
        for (const Cell step : {Cell{-1, -1}, Cell{-1, 1}, Cell{1, -1}, Cell{1, 1}}) {
            const Mossvale::LevelTile* tile = Explore().GetTile(target.row + step.row, target.col + step.col);
            if (!beside && tile && tile->IsEmpty()) beside = Cell{tile->Row, tile->Col};
        }
        if (!beside) return ::testing::AssertionFailure() << "no free cell beside " << target.row << "," << target.col;
        auto shown = Show(target, 0.3f);
        if (!shown) return shown;
        for (const Cell cell : {three[1], three[2], *beside}) {
            if (!InView(ScreenOf(cell))) return ::testing::AssertionFailure() << "the boxes to merge are not on one screen";
        }
        auto moved = Drag(three[1], *beside);
        if (!moved) return moved;
        return Drag(three[2], target);
    }
};

TEST_F(EventMilestone, TheFebruaryEventFromTheButtonToTheBoughtGiftSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(BootFirst());

    // The event button, level 101 and its first dialogue.
    ASSERT_TRUE(EnterByEventButton());
    ASSERT_TRUE(Script("expect form-open 124\nexpect explore-record Id == 101\nexpect explore-record UnlockArea == 1"));
    ASSERT_TRUE(EndTalk());
    SDL_FreeSurface(CaptureFrame(*backend, "explore-screen", [this] { Frames(1); }));
    EXPECT_EQ(std::count(ui.forms.begin(), ui.forms.end(), 160), 0) << "a new map offers no pack";
    EXPECT_FALSE(GiftForm()) << "one area open: no offer";

    // Mine what is in reach, fulfilling every order the bag fills, until the
    // balls the orders and the deposits pay can beat the first monster.
    std::set<int> tried;
    int fulfilled = 0, paid = 0;
    auto ready = [&] {
        const bool merge = ThreeAlike(false) || (Balls().size() >= 5 && ThreeAlike(true));
        return BallDamage() >= FirstMonsterHp && Balls().size() >= 3 && merge && fulfilled > 0;
    };
    for (int step = 0; step < 150 && !ready(); ++step) {
        if (AnOrderIsFilled()) {
            ASSERT_TRUE(Fulfil());
            ++fulfilled;
            continue;
        }
        const std::optional<Cell> next = NextObstacle(tried);
        if (!next) {
            // Nothing left in reach: the player pays the items an order
            // misses with diamonds.
            if (++paid > 6) break;
            ASSERT_TRUE(PayForOrder());
            continue;
        }
        tried.insert(next->row * 1000 + next->col);
        ASSERT_TRUE(Mine(*next));
        // A deposit that was mined waits to be collected with a second tap.
        for (const auto& obstacle : Explore().GetTile(next->row, next->col)->obsDatas) {
            if (obstacle->Attr()->Time == Mossvale::ObsData::DoneTime) tried.erase(next->row * 1000 + next->col);
        }
    }
    ASSERT_TRUE(Script("wait 2.5"));
    ASSERT_GE(fulfilled, 1) << "the bag fills the cat's orders";
    ASSERT_GE(BallDamage(), FirstMonsterHp) << "the balls earned beat the first monster";

    // Three boxes alike merge: pieces of a chain if there are, else balls.
    auto three = ThreeAlike(false);
    if (!three && Balls().size() >= 5) three = ThreeAlike(true);
    ASSERT_TRUE(three) << "three boxes alike stand near each other";
    const int merged = Explore().GetTile((*three)[0].row, (*three)[0].col)->BoxData->BoxId();
    ASSERT_TRUE(Merge(*three));
    ASSERT_TRUE(Script("wait 0.6"));
    EXPECT_EQ(BoxAt((*three)[0].row, (*three)[0].col), merged + 1);

    // The balls thrown one by one until the monster falls.
    int hits = 0;
    while (Explore().CurMapData().UnlockArea < 2 && !Balls().empty() && hits < 20) {
        const Cell ball = Balls().front();
        ASSERT_TRUE(Show(ball));
        ASSERT_TRUE(Script("tap " + At(ball) + "\nwait 1.5"));
        ++hits;
    }
    EXPECT_EQ(Explore().CurMapData().UnlockArea, 2) << "the first monster is beaten";
    EXPECT_GE(hits, 3);
    ASSERT_TRUE(Script("wait 3"));
    ASSERT_TRUE(EndTalk());

    // The monster task's first star.
    ASSERT_TRUE(Script("tap ui \"" + std::string(ExploreScene::Screen) + "/TaskBtn\"\nwait 0.4\nexpect form-open 156"));
    SDL_FreeSurface(CaptureFrame(*backend, "explore-task-form", [this] { Frames(1); }));
    auto* tasks = dynamic_cast<Mossvale::ExploreTaskForm*>(
        Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ExploreTaskForm));
    ASSERT_NE(tasks, nullptr);
    std::optional<size_t> row;
    for (size_t i = 0; i < tasks->TaskItems().size(); ++i) {
        if (!row && tasks->TaskItems()[i]->Task()->Info().Id == AttackTask) row = i;
    }
    ASSERT_TRUE(row) << "the monster task is listed";
    ASSERT_TRUE(Script("tap ui \"" + std::string(TaskForm) + "Tasks/Content/Task" + std::to_string(*row) + "\"\nwait 1.5"));
    const int score = Explore().CurMapData().TaskNum;
    EXPECT_EQ(score, 5);
    const Vector3Int attacks = Explore().CurMapData().Tasks[6];
    EXPECT_EQ(attacks, (Vector3Int{hits, 1, 0}));
    ASSERT_TRUE(Script("tap ui \"" + std::string(TaskForm) + "CloseBtn\"\nwait 0.4"));
    const std::vector<Mossvale::FoodAttr> bag = Explore().CurMapData().Items;
    ASSERT_TRUE(Leave());

    // Entering again, the pack offers itself; the player buys it and leaves.
    const int energy = Energy(), diamonds = Diamonds();
    ASSERT_TRUE(EnterByEventButton());
    ASSERT_TRUE(Script("wait-until form-open 160 within 2\nwait 0.4"));
    store->answer = Answer::Deliver;
    ASSERT_TRUE(TapGift("BuyBtn"));
    EXPECT_FALSE(GiftForm());
    ASSERT_TRUE(Script("wait 1.5"));
    ASSERT_TRUE(Leave());

    // After a restart.
    ASSERT_NO_FATAL_FAILURE(RestartOnDate());
    const Mossvale::MapData& event = Mossvale::UserInfo::CurEventMapInfo();
    EXPECT_EQ(event.Id, 101);
    EXPECT_EQ(event.UnlockArea, 2);
    EXPECT_EQ(event.GiftId, 1);
    EXPECT_EQ(event.TaskNum, score);
    EXPECT_EQ(event.Tasks[6], attacks);
    EXPECT_EQ(event.Items, bag);
    EXPECT_EQ(Mossvale::UserInfo::CurExploreMapInfo(), NormalMap()) << "the normal slot is untouched";
    EXPECT_EQ(Energy(), energy + 1288);
    EXPECT_EQ(Diamonds(), diamonds + 888);
}

}  // namespace
