// The real game over a returning player's save built from the shipped
// layout: the pieces of the open areas as they stand, the next area's and
// the special lands' that are for sale under their clouds, and whatever a
// test adds or changes before it boots. Restart() starts the game again
// over the save it left.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/grid/InputManager.h"
#include "board/grid/MapInfo.h"
#include "board/grid/MapManager.h"
#include "board/grid/MapTile.h"
#include "board/pieces/BoxInfo.h"
#include "engine/core/Files.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "progression/IGuideManager.h"
#include "startup/StartupFixture.h"
#include "frame/startup/Mossvale.h"

class IslandSaveFixture : public StartupFixture {
protected:
    explicit IslandSaveFixture(int openAreas = 2) : openAreas(openAreas) {
        const auto text = Engine::Files::ReadAll(Engine::AssetPaths().DataRoot() / "GameMain/Level/Tile.asset.json");
        EXPECT_TRUE(text);
        if (!text) return;
        const auto cells = nlohmann::json::parse(*text).at("Levels");
        for (size_t i = 0; i < cells.size(); ++i) {
            const int area = cells[i].at("TileType"), id = cells[i].at("BoxId"), cut = cells[i].at("CutTime");
            if (id <= 1000 || area < 1) continue;
            const bool land = area == 90 || area == 91;
            if (!land && area > openAreas + 1) continue;
            if (land && openAreas < Mossvale::MapManager::LockLandLevel[area - 90]) continue;
            const int row = static_cast<int>(i / 30), col = static_cast<int>(i % 30);
            const bool clouded = land || area > openAreas;
            pieces.push_back({row, col, id, cut, id % 1000 == 101 ? 0 : cut, clouded ? -2 : 0});
        }
        user.GuideStep = Mossvale::IGuideManager::DoneStep;
        user.Diamond = 1000;
        map.UnlockTile = openAreas;
        map.UnlockAnim = 1;
        map.WitchHp = 50;
    }

    // The saved piece standing on (row, col), or none.
    Mossvale::BoxAttr* Piece(int row, int col) {
        auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) { return p.Row == row && p.Col == col; });
        return found == pieces.end() ? nullptr : &*found;
    }
    void Put(int id, int row, int col, int leftCut = 0, int maxCut = 0, std::int64_t bTime = 0) {
        if (Mossvale::BoxAttr* there = Piece(row, col)) *there = {row, col, id, maxCut, leftCut, bTime};
        else pieces.push_back({row, col, id, maxCut, leftCut, bTime});
    }
    void Remove(int row, int col) {
        std::erase_if(pieces, [&](const auto& p) { return p.Row == row && p.Col == col; });
    }
    // The camera looks at (row, col) from the start.
    void LookAt(int row, int col) {
        const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(row, col);
        map.CameraX = at.x;
        map.CameraY = at.y;
    }

    // Writes the save and starts the game up to the island with touch on.
    void BootSaved(std::int64_t clockMs = StartClockMs) {
        ASSERT_NO_FATAL_FAILURE(WriteSave());
        Restart(clockMs);
    }
    void WriteSave() {
        Mossvale::TovSettingHelper disk(root / "save");
        Mossvale::BoxInfo box;
        box.Boxs = pieces;
        disk.SetObject(Mossvale::SaveKeys::User, user);
        disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
        disk.SetObject(Mossvale::SaveKeys::BoxInfo, box);
        ASSERT_TRUE(disk.Save());
    }
    void Restart(std::int64_t clockMs = StartClockMs) {
        Quit();
        Boot(Engine::AssetPaths(), clockMs);
        PassGate();
        ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5\nwait-until touch-on within 2\nwait 0.5"));
    }

    Mossvale::MapManager& Board() const { return *Mossvale::Mossvale::MapManager; }
    template <class T = Mossvale::BoxEntity>
    T* At(int row, int col) const {
        return dynamic_cast<T*>(Board().TileByRC(row, col)->Box);
    }
    void Look(int row, int col) {
        const Mossvale::MapTile* tile = Board().TileByRC(row, col);
        Mossvale::Mossvale::InputManager->SetCameraPos(tile->Pos.x, tile->Pos.y);
        Frames(2);
    }
    static std::string TileOf(int row, int col) { return "tile " + std::to_string(row) + " " + std::to_string(col); }

    // The settings file on disk, as the next start reads it.
    template <class Record>
    Record OnDisk(const char* key) const {
        Mossvale::TovSettingHelper disk(root / "save");
        EXPECT_TRUE(disk.Load());
        auto record = disk.GetObject<Record>(key);
        EXPECT_TRUE(record.has_value()) << key;
        return record.value_or(Record{});
    }
    // The pieces of that id in the settings file on disk.
    int SavedCount(int id) const {
        const auto boxes = OnDisk<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo);
        return static_cast<int>(std::count_if(boxes.Boxs.begin(), boxes.Boxs.end(), [id](const auto& b) { return b.BoxId == id; }));
    }
    std::optional<Mossvale::BoxAttr> SavedAt(int row, int col) const {
        for (const auto& b : OnDisk<Mossvale::BoxInfo>(Mossvale::SaveKeys::BoxInfo).Boxs) {
            if (b.Row == row && b.Col == col) return b;
        }
        return std::nullopt;
    }

    int openAreas;
    std::vector<Mossvale::BoxAttr> pieces;
    Mossvale::UserData user;
    Mossvale::MapInfo map;
};
