// Loads every shipped table, the main island layout and outlines, the explore
// maps and their outlines, the ten dictionaries, any form templates and the
// art files through the game's own loaders, and lists every problem that
// would break play (missing rows, broken id scheme, chains of the wrong
// length, unreachable areas or obstacles, missing texts, sprites without
// art, art the loader does not draw, ...).
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LevelInfo.h"
#include "explore/ExploreInfo.h"
#include "explore/ExploreLevelInfo.h"
#include "frame/tables/DRBox.h"
#include "tov/data/DataTable.h"

namespace Mossvale {

class DRExploreBox;
class DRObstacle;

class DataCheck {
public:
    // The art is read from `artFolder`, by default data/Art beside data/GameMain.
    explicit DataCheck(std::filesystem::path gameMainFolder, std::filesystem::path artFolder = {});

    // Runs every check; the answer is empty when the data is sound.
    std::vector<std::string> Run();
    // Leaves out the art checks (the files and the names that need one).
    void SkipArt() { checkArt = false; }

    static constexpr int Rows = 71;
    static constexpr int Cols = 30;

private:
    void LoadTables();
    void LoadAssets();
    void LoadDictionaries();
    void LoadTemplates();

    void CheckBoxes();
    void CheckChains();
    void CheckActivityAnimals();
    void CheckOrders();
    void CheckWitchesAndTalks();
    void CheckProgressTables();
    void CheckFrameTables();
    void CheckReferences();
    void CheckLayoutCells();
    void CheckAreas();
    void CheckWitchPoints();
    void CheckTutorialArea();
    void CheckReachablePieces();
    void CheckExplore();
    void CheckExploreBoxes();
    void CheckObstacles();
    void CheckExploreLevel(const ExploreLevelInfo& level);
    void CheckExploreGoal(const ExploreLevelInfo& level, const ExploreInfo& info,
                          const std::map<int, std::vector<std::pair<int, int>>>& placed);
    // Every box the map can make has its row, and its targets and curses can be made.
    void CheckExploreChains(const ExploreLevelInfo& level, const ExploreInfo& info,
                            const std::map<int, std::vector<std::pair<int, int>>>& placed);
    void CheckExploreTexts(const ExploreLevelInfo& level, const ExploreInfo& info);
    void CheckExploreReach(const ExploreLevelInfo& level, const ExploreInfo& info);
    void CheckScenes();
    void AddPartKeys();
    void CheckKeys();
    void NeedSprite(const std::string& name, const std::string& where);
    void CollectTableSprites();
    void CollectCodeSprites();
    void CollectAssetSprites();
    void CollectTemplateSprites(const nlohmann::json& node, const std::string& where);
    void CheckArt();

    void Problem(const std::string& where, const std::string& what);
    template <class T>
    const TovFramework::DataTable<T>* Table(const std::string& name) const;
    const DRBox* Box(int id) const;
    void NeedBox(int id, const std::string& where);
    void NeedKey(const std::string& key, const std::string& where);
    const DRExploreBox* ExploreBox(int id) const;
    const DRObstacle* Obstacle(int id) const;
    // The id has an ExploreBox row of a known kind and an explore outline.
    void NeedExploreBox(int id, const std::string& where);
    int TileType(int row, int col) const;
    int BoxAt(int row, int col) const;
    std::vector<std::pair<int, int>> Neighbours(int row, int col) const;
    std::vector<std::pair<int, int>> FourTiles(int row, int col) const;
    bool IsFourPiece(int id) const;

    std::filesystem::path root;
    std::filesystem::path art;
    bool checkArt = true;
    std::vector<std::string> problems;
    std::map<std::string, std::unique_ptr<TovFramework::DataTableBase>> tables;
    std::optional<LevelInfo> level;
    std::optional<BoxColliderInfo> colliders;
    std::map<int, int> outlinePoints;                       // box id -> number of outline points
    std::set<int> exploreOutlines;                          // explore box and obstacle ids with an outline
    std::map<std::string, std::set<std::string>> dictionaries;  // language -> keys
    std::map<std::string, std::string> requiredKeys;        // key -> who uses it
    std::map<std::string, std::string> requiredSprites;     // sprite name -> who asks for it
};

template <class T>
const TovFramework::DataTable<T>* DataCheck::Table(const std::string& name) const {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : static_cast<const TovFramework::DataTable<T>*>(it->second.get());
}

}  // namespace Mossvale
