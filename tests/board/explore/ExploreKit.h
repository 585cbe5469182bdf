// What the explore model tests share: the shipped "ExploreBox" and
// "Obstacle" tables and maps, a save slot that keeps its record to itself
// and counts its writes, a small hand-drawn map, and the log lines of a step.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/LevelMap.h"
#include "explore/MapData.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "tov/data/DataTableFile.h"

namespace ExploreTest {

inline std::filesystem::path Shipped(const std::string& path) {
    return std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain" / path;
}

// The shipped tables, read once as the game reads their text form.
struct ShippedTables {
    TovFramework::DataTable<Mossvale::DRExploreBox> boxes{"", "DRExploreBox"};
    TovFramework::DataTable<Mossvale::DRObstacle> obstacles{"", "DRObstacle"};

    ShippedTables() {
        for (auto [table, name] : {std::pair<TovFramework::DataTableBase*, const char*>{&boxes, "ExploreBox"},
                                   {&obstacles, "Obstacle"}}) {
            auto text = Engine::Files::ReadAll(Shipped(std::string("DataTables/") + name + ".txt"));
            EXPECT_TRUE(text) << name;
            EXPECT_EQ(TovFramework::DataTableFile::Read(*table, name, text ? *text : "", false), std::nullopt) << name;
        }
    }
    Mossvale::LevelMap::Tables Links() const { return {&boxes, &obstacles}; }
};

inline const ShippedTables& Tables() {
    static const ShippedTables tables;
    return tables;
}

inline Mossvale::ExploreInfo ShippedMap(int level) {
    auto info = Mossvale::ExploreInfo::Load(Shipped("Level/Level_" + std::to_string(level) + ".asset.json"));
    EXPECT_TRUE(info) << "level " << level;
    return info ? *info : Mossvale::ExploreInfo{};
}

inline const Mossvale::ExploreLevelInfo& Level(int id) { return *Mossvale::ExploreMapHelper::FindLevel(id); }

// A new record of a level as a new map starts it.
inline Mossvale::MapData NewRecord(int level) {
    Mossvale::MapData record;
    record.Id = level;
    record.Tasks.resize(Mossvale::ExploreMapHelper::TaskCount);
    return record;
}

// A save slot that keeps its record to itself and counts its writes.
class RecordingSlot final : public Mossvale::IExploreHelper {
public:
    Mossvale::MapData& GetData() override { return record; }
    void SaveData(bool save) override { (save ? flushes : writes) += 1; }

    Mossvale::MapData record;
    int writes = 0;
    int flushes = 0;
};

// Log lines written while `action` runs.
inline std::vector<std::string> LogLinesOf(const std::function<void()>& action) {
    static std::atomic<int> serial{0};
    const auto file = std::filesystem::temp_directory_path() /
                      ("mossvale-explore-log-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    Engine::Log::OpenFile(file.string());
    action();
    Engine::Log::CloseFile();
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(file);
    return lines;
}

// A map drawn cell by cell: `cells` maps (row, col) to (area, obstacle ids);
// cells not named are water.
inline Mossvale::ExploreInfo DrawnMap(int rows, int cols, int areas, Mossvale::Vector2Int cat, Mossvale::Vector2Int magic,
                                      const std::map<std::pair<int, int>, std::pair<int, std::vector<int>>>& cells) {
    Mossvale::ExploreInfo info;
    info.Row = rows;
    info.Col = cols;
    info.AreaNum = areas;
    info.CatPos = cat;
    info.MagicPos = magic;
    for (int a = 0; a < areas; ++a) info.Witchs.push_back({0.5f * a, 1.0f * a, 0});
    info.Levels.resize(Mossvale::ExploreInfo::CellCount(rows, cols));
    for (const auto& [cell, content] : cells) {
        auto& attr = info.Levels[Mossvale::ExploreInfo::CellIndex(cell.first, cell.second, cols)];
        attr.TileType = content.first;
        attr.TileImage = 1;
        for (int id : content.second) attr.Ids.push_back({id, {}});
    }
    return info;
}

// Two areas across a channel: area 1 (rows 0-3) around the cat at (1, 3),
// with open ground on its four neighbours; a bridge at (4, 2) and a weed at
// (4, 6) lead into area 2 (rows 5-7), which holds the house at (6, 4) over
// (5, 5), (6, 6) and (7, 5). (0, 6) holds two weeds.
inline Mossvale::ExploreInfo ChannelMap() {
    return DrawnMap(8, 8, 2, {1, 3}, {2, 6},
                    {{{0, 0}, {1, {1001}}}, {{0, 2}, {1, {}}},       {{0, 4}, {1, {}}},     {{0, 6}, {1, {1001, 1002}}},
                     {{1, 1}, {1, {1001}}}, {{1, 3}, {1, {}}},       {{1, 5}, {1, {2001}}}, {{1, 7}, {1, {4001}}},
                     {{2, 0}, {1, {1002}}}, {{2, 2}, {1, {}}},       {{2, 4}, {1, {}}},     {{2, 6}, {1, {6001}}},
                     {{3, 1}, {1, {3001}}}, {{3, 3}, {1, {1001}}},   {{3, 5}, {1, {5001}}}, {{3, 7}, {1, {7003}}},
                     {{4, 2}, {2, {91001}}}, {{4, 6}, {2, {1001}}},
                     {{5, 1}, {2, {}}},     {{5, 3}, {2, {1002}}},   {{5, 5}, {2, {}}},     {{5, 7}, {2, {}}},
                     {{6, 0}, {2, {2001}}}, {{6, 2}, {2, {3001}}},   {{6, 4}, {2, {9001}}}, {{6, 6}, {2, {}}},
                     {{7, 1}, {2, {1001}}}, {{7, 3}, {2, {8001}}},   {{7, 5}, {2, {}}},     {{7, 7}, {2, {}}}});
}

}  // namespace ExploreTest
