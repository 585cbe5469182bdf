// The animals' orders on their own: the shipped Order table, the real order
// manager, countdowns and wallet over a fresh settings store, a clock the
// test sets, and recording stand-ins for the board, tasks, tutorial and
// sounds the orders tell.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/grid/IMapManager.h"
#include "engine/core/Clock.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "kits/KitFixture.h"
#include "progression/IGuideManager.h"
#include "progression/ITaskManager.h"
#include "progression/orders/OrderManager.h"
#include "tov/platform/SettingComponent.h"

namespace OrderTest {

class Board final : public Mossvale::IMapManager {
public:
    void ChangeAnimalState(int id) override { changed.push_back(id); }
    std::vector<int> changed;
};

class Tasks final : public Mossvale::ITaskManager {
public:
    void AddTaskNum(int type, int num) override { daily.emplace_back(type, num); }
    std::vector<std::pair<int, int>> daily;
};

class Guide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return step; }
    int step = DoneStep;
};

class Sounds final : public Mossvale::ISoundExtension {
public:
    void PlayUISound(int id) override { played.push_back(id); }
    std::vector<int> played;
};

class OrderFixture : public KitFixture {
protected:
    static constexpr std::int64_t Now = 1767225600000;

    OrderFixture();
    ~OrderFixture() override;

    // Starts the manager over the saved records, with `freed` animals free.
    void Init(std::vector<Mossvale::OrderAttr> saved, int freed);
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    Mossvale::OrderManager& Orders() { return *orders; }
    // The order record of that animal in the settings file on disk.
    std::optional<Mossvale::OrderAttr> OnDisk(int animal) const;
    // The red-dot events fired for the orders' slot, in order.
    std::vector<bool> RedDots() const { return redDots; }
    std::vector<int> Changes() const { return orderChanges; }

    std::unique_ptr<TovFramework::SettingComponent> store;
    Mossvale::CountManager* counts = nullptr;
    Mossvale::GameManager* wallet = nullptr;
    Mossvale::OrderManager* orders = nullptr;
    Board board;
    Tasks tasks;
    Guide guide;
    Sounds sounds;
    std::vector<bool> redDots;
    std::vector<int> orderChanges;
};

}  // namespace OrderTest
