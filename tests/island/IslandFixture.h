// The main island with the shipped art, templates, Box table and outlines,
// a headless screen of 540 x 960 and the board camera where the island scene
// puts it (at the origin, orthographic size 8). Layouts and saves come from
// the test: a small banded island or the shipped one.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/IslandView.h"
#include "board/grid/LevelInfo.h"
#include "board/grid/MapManager.h"
#include "engine/core/Files.h"
#include "engine/platform/DrawList.h"
#include "engine/render/Camera.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DREntity.h"
#include "kits/KitFixture.h"
#include "progression/IGuideManager.h"
#include "tov/data/DataTableFile.h"

namespace IslandTest {

class Guide final : public Mossvale::IGuideManager {
public:
    int CurStep() const override { return step; }
    int step = DoneStep;
};

inline std::filesystem::path Shipped(const std::string& path) {
    return std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain" / path;
}

class IslandFixture : public KitFixture {
protected:
    static constexpr float DefaultZoom = 8;

    IslandFixture() : KitFixture(true) {
        Table<Mossvale::DREntity>("\t1\t\tBox\n\t3\t\tCloud\n");
        auto* boxes = tables->CreateDataTable<Mossvale::DRBox>();
        auto text = Engine::Files::ReadAll(Shipped("DataTables/Box.txt"));
        EXPECT_TRUE(text);
        EXPECT_EQ(TovFramework::DataTableFile::Read(*boxes, "Box", text ? *text : "", false), std::nullopt);
        auto shippedOutlines = Mossvale::BoxColliderInfo::Load(Shipped("Level/BoxCollider.asset.json"));
        EXPECT_TRUE(shippedOutlines);
        if (shippedOutlines) outlines = *shippedOutlines;
        entities->AddEntityGroup("Box");
        entities->AddEntityGroup("Cloud");
        auto* cameraObject = World().CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(DefaultZoom);
        savedMap = Mossvale::UserInfo::CurMapInfo();
        savedBoxes = Mossvale::UserInfo::CurBoxInfo();
        Mossvale::UserInfo::CurMapInfo() = Mossvale::MapInfo{};
        Mossvale::UserInfo::CurBoxInfo() = Mossvale::BoxInfo{};
    }
    ~IslandFixture() override {
        board.reset();
        Mossvale::UserInfo::CurMapInfo() = savedMap;
        Mossvale::UserInfo::CurBoxInfo() = savedBoxes;
    }

    // A small island in bands of rows in front of the camera, columns 7 to
    // 12: area 1 on rows 24 to 27, areas 2 to 9 two rows each from row 28,
    // then land 90 and land 91 two rows each; the rest is sea. Area 1 starts
    // with a plant and a stone.
    static Mossvale::LevelInfo BandedIsland() {
        Mossvale::LevelInfo info;
        info.Witchs.assign(36, Engine::Vec3{0, 0, -1.1f});
        info.Levels.assign(71 * 30, Mossvale::LevelAttr{});
        for (int r = FirstRow; r <= LastRow; ++r) {
            for (int c = FirstCol; c <= LastCol; ++c) info.Levels[c + r * 30].TileType = BandArea(r);
        }
        info.Levels[9 + 25 * 30] = {1, 1201, 0};
        info.Levels[10 + 26 * 30] = {1, 1401, 3};
        return info;
    }
    static int BandArea(int row) {
        if (row < 28) return 1;
        if (row < 44) return (row - 28) / 2 + 2;
        return row < 46 ? 90 : 91;
    }
    static constexpr int FirstRow = 24, LastRow = 47, FirstCol = 7, LastCol = 12;

    // Builds the board over the current save and its view, and lets the
    // pieces and clouds arrive.
    Mossvale::IslandView& Build(Mossvale::LevelInfo layout) {
        board = std::make_unique<Mossvale::MapManager>();
        Mossvale::MapManager::Links links;
        links.boxTable = tables->GetDataTable<Mossvale::DRBox>();
        links.entity = entities;
        links.guideManager = &guide;
        board->SetLinks(std::move(links));
        board->SetLevelInfo(std::move(layout));
        board->SetColliderInfo(outlines);
        board->Init();
        auto& view = Mossvale::IslandView::Show(World(), *board, entities);
        Frames(3);
        return view;
    }
    const Engine::DrawList& Drawn() { return backend->LastFrame(); }
    Engine::Vec2 ScreenOf(int row, int col) const {
        const Engine::Vec3 p = camera->WorldToScreenPoint(board->TilePos(row, col));
        return {p.x, p.y};
    }

    Guide guide;
    Mossvale::BoxColliderInfo outlines;
    Engine::Camera* camera = nullptr;
    std::unique_ptr<Mossvale::MapManager> board;
    Mossvale::MapInfo savedMap;
    Mossvale::BoxInfo savedBoxes;
};

}  // namespace IslandTest
