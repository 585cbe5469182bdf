// Everything that makes one explore map differ from another apart from its
// layout and the two tables: the explore items, the three levels, the star
// tasks with their thresholds, star scores and score ladder, the diamond
// price of waiting, the tile geometry and the merge burst. The tables are
// built on first use and never change.
#pragma once
#include <map>
#include <vector>

#include "board/grid/TileDiamond.h"
#include "engine/core/Math.h"
#include "explore/ExploreLevelInfo.h"
#include "explore/ExploreTaskInfo.h"
#include "explore/ObsDropAttr.h"
#include "explore/VectorInt.h"

namespace TovFramework { class EntityManager; }

namespace Mossvale {

class ExploreMapHelper {
public:
    static constexpr float TileW = TileDiamond::TileW;
    static constexpr float TileH = TileDiamond::TileH;
    static constexpr float HalfTW = TileDiamond::HalfTW;
    static constexpr float HalfTH = TileDiamond::HalfTH;
    // Every star task table has one entry per task kind.
    static constexpr int TaskCount = 19;
    // Level ids from here on are event levels, saved in the event slot.
    static constexpr int FirstEventLevel = 100;

    // Item id -> item: three families of three tiers and two thorn drops.
    static const std::map<int, ObsDropAttr>& ObsDrops();
    // Level id -> level: 1, 101 and 102.
    static const std::map<int, ExploreLevelInfo>& AllLevels();
    // The star task kinds; the position is the task's index everywhere.
    static const std::vector<ExploreTaskInfo>& AllTasks();
    // Level id -> per task index, the progress stars 1, 2 and 3 need.
    static const std::map<int, std::vector<Vector3Int>>& TaskNums();
    // Per task index, the score stars 1, 2 and 3 add.
    static const std::vector<Vector3Int>& TaskRewards();
    // The score ladder: (score, reward kind, count).
    static const std::vector<Vector3Int>& TaskScores();

    // The level's definition, or none for an id that has none.
    static const ExploreLevelInfo* FindLevel(int id);
    static bool IsEventLevel(int id) { return id >= FirstEventLevel; }

    // Diamonds that skip a wait of `time` seconds: nothing up to 30 s, one a
    // started minute up to 929 s, then one more per full ten minutes.
    static int Diamond(int time);
    // A cell of a map centred on the origin.
    static Engine::Vec3 MapPos(int row, int col, int MaxRow, int MaxCol);
    // One merge burst at `pos`.
    static void ShowMergeEffect(TovFramework::EntityManager& entities, Engine::Vec3 pos);
};

}  // namespace Mossvale
