// A main island board over a small synthetic layout and Box table, with the
// save store in a fresh temporary folder, for the board manager tests.
//
// Layout: rows 0-9 area 1, rows 10-19 area 2, rows 20-29 area 3, rows 30-31
// special land 90, the rest water. Starting pieces: 1401 (cut 4) at (2,3)
// and 1101 (cut 1) at (4,5) in area 1, 1402 at (12,3) in area 2.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "board/grid/IBundleMover.h"
#include "board/panels/IWuiManager.h"
#include "services/IEventSDKController.h"
#include "board/grid/MapManager.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "frame/kits/CountManager.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "tov/data/DataTable.h"
#include "tov/platform/SettingComponent.h"

namespace BoardTest {

class TestGuide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return step; }
    int step = DoneStep;
};

class TestUi final : public Mossvale::IUIExtension {
public:
    void OpenUIForm(int formId, std::any userData) override { forms.emplace_back(formId, std::any_cast<int>(userData)); }
    void OpenTipForm(const std::string& key) override { tips.push_back(key); }
    std::vector<std::pair<int, int>> forms;  // (form id, boxed int)
    std::vector<std::string> tips;
};

// A piece that hands out fixed reward ids.
class RewardingPiece final : public Mossvale::BoxEntity {
public:
    void GetReward(std::vector<int>& rewards) override { rewards.insert(rewards.end(), ids.begin(), ids.end()); }
    std::vector<int> ids;
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new board over the current save, built with Init.
    Mossvale::MapManager& Build();
    // The settings store as a restart would read it from disk.
    std::unique_ptr<TovFramework::SettingComponent> Reopen() const;
    // An entity showing `data` on the board, on an object with a sprite and an outline.
    template <class T = Mossvale::BoxEntity>
    T* Show(const std::shared_ptr<Mossvale::BoxData>& data) {
        auto* object = world.CreateObject("piece");
        object->AddComponent<Engine::SpriteRenderer>();
        object->AddComponent<Engine::PolygonCollider2D>();
        auto* entity = object->AddComponent<T>();
        entity->SetBoard(board.get());
        entity->OnInit(std::any());
        entity->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        return entity;
    }
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            time.Advance(0.05);
            world.Tick();
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<TovFramework::SettingComponent> store;
    TovFramework::DataTable<Mossvale::DRBox> table{"", "DRBox"};
    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    TestGuide guide;
    TestUi ui;
    RecordingProgress progress;
    std::optional<Engine::Vec3> camera;
    bool mainProcedure = true;
    Mossvale::CountManager* counts = nullptr;
    Mossvale::IWuiManager* wui = nullptr;
    Mossvale::IBundleMover* bundles = nullptr;
    TovFramework::TimeComponent* timer = nullptr;
    Mossvale::IEventSDKController* analytics = nullptr;
    std::vector<Mossvale::MapManager::PauseHandler> pauseHandlers;
    Engine::Time time;
    Engine::TypeRegistry types;
    Engine::World world{time, types};
    std::unique_ptr<Mossvale::MapManager> board;
};

}  // namespace BoardTest
