// A main island board with the real world-panel manager on it, the shipped
// panel templates, a countdown service, a wallet and a tutorial whose step
// the test sets. Every tile is open land of area 1; pieces are made on the
// spot and registered on their tiles.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/pieces/BoxEntity.h"
#include "board/panels/CountPanel.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "board/panels/WuiPanelTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/CountManager.h"
#include "frame/tables/DRBox.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "kits/KitFixture.h"
#include "progression/GuideManager.h"
#include "frame/startup/Mossvale.h"

namespace WuiTest {

// The tutorial at a step the test chooses, recording what a bubble asks of it.
class StepGuide final : public Mossvale::GuideManager {
public:
    int CurStep() const override { return step; }
    bool ClickRight(int row, int col) override {
        calls.push_back("right " + std::to_string(row) + " " + std::to_string(col));
        return rightCell;
    }
    void ClickPlant(Mossvale::BoxEntity&) override { calls.push_back("plant"); }
    void OpenOrder(Mossvale::BoxEntity&) override { calls.push_back("order"); }
    void ShowBuild(Mossvale::BoxEntity&) override { calls.push_back("build"); }

    int step = DoneStep;
    bool rightCell = true;
    std::vector<std::string> calls;
};

// A piece that records its taps and when its action panel was closed.
class Piece : public Mossvale::BoxEntity {
public:
    void Click() override { ++clicks; }
    void HideBaseCutPanel() override {
        BoxEntity::HideBaseCutPanel();
        ++closed;
    }
    int clicks = 0;
    int closed = 0;
};

class WuiFixture : public KitFixture {
protected:
    WuiFixture() {
        const auto shipped = Engine::AssetPaths().DataRoot() / "GameMain" / "Prefabs";
        for (const char* name : {"CountPanel", "InfoPanel", "PlantCutPanel", "ArrowPanel", "LocationPanel", "WitchPanel",
                                 "StarPanel", "TimePanel"}) {
            const std::string file = std::string(name) + ".prefab.json";
            std::filesystem::create_directories(root / "data" / "GameMain" / "Prefabs");
            std::filesystem::copy_file(shipped / file, root / "data" / "GameMain" / "Prefabs" / file);
        }
        Mossvale::WuiPanelTypes::Register(app->Types());
        std::string rows;
        auto row = [this, &rows](int id, int type, const std::string& image) {
            rows += "\t" + std::to_string(id) + "\t\tcn\tName\t" + image + "\tTrue\t" + std::to_string(type) +
                    "\tTrue\t0\t0\t0\n";
            outlines.BoxColliders.push_back({id, {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}});
        };
        row(1302, 3, "Build_1_2");
        row(1303, 3, "Build_1_3");
        row(1701, 7, "Palace_1");
        for (int k = 1; k <= 11; ++k) row(k * 1000 + 101, 1, "Animal" + std::to_string(k));
        Table<Mossvale::DRBox>(rows);
        layout.Levels.assign(71 * 30, Mossvale::LevelAttr{1, 0, 0});
        for (int i = 0; i < 36; ++i) layout.Witchs.push_back({static_cast<float>(i), -static_cast<float>(i), -1.1f});
        savedUser = Mossvale::UserInfo::CurUser();
        savedMap = Mossvale::UserInfo::CurMapInfo();
        savedBoxes = Mossvale::UserInfo::CurBoxInfo();
        Mossvale::UserInfo::CurBoxInfo().Boxs.clear();
        Mossvale::UserInfo::CurMapInfo().UnlockTile = 35;
        Mossvale::UserInfo::CurMapInfo().UnlockAnim = 10;  // no markers unless a test asks
        Mossvale::UserInfo::CurUser().Energy = 100;
        auto* managers = World().CreateObject("GameManagers");
        wui = managers->AddComponent<Mossvale::WuiManager>();
        counts = managers->AddComponent<Mossvale::CountManager>();
        counts->SetWallClock(&app->Clock());
        wallet = managers->AddComponent<Mossvale::GameManager>();
        guide = managers->AddComponent<StepGuide>();
        Mossvale::Mossvale::GuideManager = guide;
        Build();
    }
    ~WuiFixture() override {
        Mossvale::Mossvale::GuideManager = nullptr;
        Mossvale::Mossvale::MapManager = nullptr;
        board.reset();
        Mossvale::UserInfo::CurUser() = savedUser;
        Mossvale::UserInfo::CurMapInfo() = savedMap;
        Mossvale::UserInfo::CurBoxInfo() = savedBoxes;
    }

    // The board over the current save; it asks for the markers as it is built.
    void Build() {
        board = std::make_unique<Mossvale::MapManager>();
        Mossvale::Mossvale::MapManager = board.get();
        Mossvale::MapManager::Links links;
        links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
        links.guideManager = guide;
        links.gameManager = wallet;
        links.countManager = counts;
        links.clock = &app->Clock();
        links.wuiManager = wui;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(layout);
        board->SetColliderInfo(outlines);
        board->Init();
        Frames(2);
    }
    // A piece of kind T standing on (r, c).
    template <class T = Piece>
    T* Place(int r, int c, int id = 1302) {
        auto data = board->CreateBoxData(id, r, c, Mossvale::BoxData::ShowOnTile, false, 0);
        auto* object = World().CreateObject("piece");
        object->AddComponent<Engine::SpriteRenderer>();
        object->AddComponent<Engine::PolygonCollider2D>();
        auto* piece = object->AddComponent<T>();
        piece->SetBoard(board.get());
        piece->OnInit(std::any());
        piece->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        piece->GetTransform().SetPosition(board->TileByRC(r, c)->Pos);
        return piece;
    }
    // The frame that answers a template load, and one more for the panels' start.
    void Settle() { Frames(2); }

    static void ExpectAt(Engine::Vec3 shown, Engine::Vec3 expected) {
        EXPECT_NEAR(shown.x, expected.x, 1e-4f);
        EXPECT_NEAR(shown.y, expected.y, 1e-4f);
        EXPECT_NEAR(shown.z, expected.z, 1e-4f);
    }

    Mossvale::LevelInfo layout;
    Mossvale::BoxColliderInfo outlines;
    Mossvale::WuiManager* wui = nullptr;
    Mossvale::CountManager* counts = nullptr;
    Mossvale::GameManager* wallet = nullptr;
    StepGuide* guide = nullptr;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::UserData savedUser;
    Mossvale::MapInfo savedMap;
    Mossvale::BoxInfo savedBoxes;
};

}  // namespace WuiTest
