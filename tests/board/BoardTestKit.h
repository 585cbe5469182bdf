// A board grid with Box rows and pieces made on the spot, for the board tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/grid/MapGrid.h"
#include "board/pieces/BoxData.h"
#include "board/pieces/BoxDataKinds.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/PieceProgress.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "frame/tables/DRBox.h"

namespace BoardTest {

// A Box row read from its text form, as the table loader would.
inline std::unique_ptr<Mossvale::DRBox> MakeRow(int id, Mossvale::BoxType type, bool canMove = true,
                                                bool canMerge = true, int rewardNum = 0) {
    auto row = std::make_unique<Mossvale::DRBox>();
    std::string line = "\t" + std::to_string(id) + "\t\tcn\tName" + std::to_string(id) + "\tImg" +
                       std::to_string(id) + "\t" + (canMove ? "True" : "False") + "\t" +
                       std::to_string(static_cast<int>(type)) + "\t" + (canMerge ? "True" : "False") + "\t0\t" +
                       std::to_string(rewardNum) + "\t0";
    TovFramework::DataRowSegment segment{TovFramework::DataRowSource::Text, line, 0, line.size()};
    std::string error;
    EXPECT_TRUE(row->ParseDataRow(segment, nullptr, error)) << error;
    return row;
}

// Collects what pieces report to the collection book and the tasks.
class RecordingProgress final : public Mossvale::PieceProgress {
public:
    void UnlockAnimal(int i, int l) override { Add("Animal", i, l); }
    void UnlockBuild(int i, int l) override { Add("Build", i, l); }
    void UnlockPlant(int i, int l) override { Add("Plant", i, l); }
    void UnlockRes(int i, int l) override { Add("Res", i, l); }
    void UnlockMoney(int i, int l) override { Add("Money", i, l); }
    void MainTaskDone(int type, int id, int num) override {
        calls.push_back("Task " + std::to_string(type) + " " + std::to_string(id) + " " + std::to_string(num));
    }
    std::vector<std::string> calls;

private:
    void Add(const char* what, int i, int l) { calls.push_back(std::string(what) + " " + std::to_string(i) + " " + std::to_string(l)); }
};

// The main island's grid, all land of area 1 unless a test paints it.
class GridKit {
public:
    GridKit() : grid(71, 30, -19.0f, -19.25f) {
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) grid.CreateTile(r, c, 1);
        }
    }

    void Paint(int tileType) {
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) grid.CreateTile(r, c, tileType);
        }
    }

    const Mossvale::DRBox& Row(int id, Mossvale::BoxType type, bool canMove = true, bool canMerge = true) {
        auto& row = rows[id];
        if (!row) row = MakeRow(id, type, canMove, canMerge);
        return *row;
    }

    // A piece of `id` standing on (r, c), registered on its tile.
    Mossvale::BoxEntity* Place(int r, int c, int id, Mossvale::BoxType type = Mossvale::BoxType::Resource,
                               std::int64_t bTime = 0, int leftCut = 0) {
        Mossvale::BoxAttr attr{r, c, id, 0, leftCut, bTime};
        auto data = std::make_shared<Mossvale::BoxData>(static_cast<int>(datas.size()) + 1, 1, attr, Row(id, type), 0,
                                                        false, progress);
        data->SetPosition(grid.GetPos(r, c));
        datas.push_back(data);
        auto* entity = world.CreateObject("Box" + std::to_string(id))->AddComponent<Mossvale::BoxEntity>();
        entity->OnShow(std::any(Mossvale::Entity::ShowArgument(data)));
        grid.TileByRC(r, c)->SetBox(entity);
        return entity;
    }

    Mossvale::MapTile* Tile(int r, int c) { return grid.TileByRC(r, c); }

    Engine::Time time;
    Engine::TypeRegistry types;
    Engine::World world{time, types};
    Mossvale::MapGrid grid;
    Mossvale::NoPieceProgress progress;
    std::map<int, std::unique_ptr<Mossvale::DRBox>> rows;
    std::vector<std::shared_ptr<Mossvale::BoxData>> datas;
};

// (row, col) pairs of a list of tiles, for readable expectations.
inline std::vector<std::pair<int, int>> Cells(const std::vector<Mossvale::MapTile*>& tiles) {
    std::vector<std::pair<int, int>> out;
    for (auto* t : tiles) out.emplace_back(t->Row, t->Col);
    return out;
}

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> Lines() const;

private:
    std::filesystem::path file;
};

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

}  // namespace BoardTest
