// The main island's simple piece kinds on a small board: the shipped Box
// table, outlines, entity and panel templates, the real world-panel manager,
// a wallet over a fresh settings store, and recording stand-ins for the
// forms, toasts, sounds, tasks, badges and analytics the pieces report to.
//
// Layout: area 1 is open land on rows 24-27, columns 7 to 12; the cell
// (28, 7) is the first special land (tile type 90), still locked.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "board/pieces/BoxEntity.h"
#include "board/grid/LevelInfo.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "frame/player/GameManager.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/IUIExtension.h"
#include "frame/player/UserInfo.h"
#include "engine/core/Random.h"
#include "kits/KitFixture.h"
#include "progression/IBadgeManager.h"
#include "progression/IGuideManager.h"
#include "progression/ITaskManager.h"
#include "progression/orders/IOrderManager.h"
#include "services/IEventSDKController.h"
#include "tov/platform/SettingComponent.h"

namespace KindsTest {

class Guide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return DoneStep; }
};

// Calls as "<what> <args...>", in order.
class Tasks final : public Mossvale::ITaskManager {
public:
    void AddTaskNum(int type, int num) override { Add("Day", {type, num}); }
    void MainTaskDone(int type, int id, int num) override { Add("Main", {type, id, num}); }
    bool Has(const std::string& call) const;
    std::vector<std::string> calls;

private:
    void Add(const std::string& what, const std::vector<int>& args);
};

class Badges final : public Mossvale::IBadgeManager {
public:
    void BadgeDone(int type, int num) override { done.emplace_back(type, num); }
    std::vector<std::pair<int, int>> done;
};

class Analytics final : public Mossvale::IEventSDKController {
public:
    void GoldGet(int source, int amount) override { gold.emplace_back(source, amount); }
    void DiamondGet(int source, int amount) override { diamonds.emplace_back(source, amount); }
    std::vector<std::pair<int, int>> gold, diamonds;
};

class Sounds final : public Mossvale::ISoundExtension {
public:
    void PlaySound(int soundId) override { played.push_back(soundId); }
    int Count(int soundId) const;
    std::vector<int> played;
};

// Forms by id with their open argument, and toasts by key.
class Ui final : public Mossvale::IUIExtension {
public:
    void OpenUIForm(int formId, std::any userData) override { forms.emplace_back(formId, std::move(userData)); }
    void OpenTipForm(const std::string& key) override { tips.push_back(key); }
    int Opened(int formId) const;
    std::vector<std::pair<int, std::any>> forms;
    std::vector<std::string> tips;
};

class KindsFixture : public KitFixture {
protected:
    static constexpr int FirstRow = 24, LastRow = 27, FirstCol = 7, LastCol = 12;
    static constexpr int LandRow = 28, LandCol = 7;

    KindsFixture();
    ~KindsFixture() override;

    // A saved piece the board shows when it is built; bTime -1 is a grey (locked) piece.
    void Saved(int id, int row, int col, std::int64_t bTime = 0);
    // Builds the board over the save; its pieces arrive a few frames later.
    // `counts` runs timed work; without it work stands still.
    void Build(Mossvale::CountManager* counts = nullptr);
    // Every open tile but the ones listed gets a pebble, which nothing moves.
    void FillBut(const std::vector<std::pair<int, int>>& free);
    template <class T = Mossvale::BoxEntity>
    T* At(int row, int col) const {
        return dynamic_cast<T*>(board->TileByRC(row, col)->Box);
    }
    // The ids standing on open land, sorted.
    std::vector<int> IdsOnBoard() const;
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // The effect entities of kind T attached under the piece.
    template <class T>
    int EffectsOn(const Mossvale::BoxEntity& piece) const {
        int found = 0;
        for (auto* child : entities->GetChildEntities(piece.Id())) found += dynamic_cast<T*>(child) != nullptr;
        return found;
    }
    Engine::Random& Random() { return app->GetRandom(); }

    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    std::unique_ptr<TovFramework::SettingComponent> store;
    Guide guide;
    Tasks tasks;
    Badges badges;
    Analytics analytics;
    Sounds sounds;
    Ui forms;
    Mossvale::WuiManager* wui = nullptr;
    Mossvale::GameManager* wallet = nullptr;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::IOrderManager* orderManager = nullptr;  // the board's orders, when a test has some
};

}  // namespace KindsTest
