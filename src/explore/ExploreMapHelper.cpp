/*
 * Serves the fixed tables of the explore maps and a few small calculations on them. Each table is
 * a function-local static, filled by a lambda on the first call and handed out by const reference,
 * so callers share one copy. The star task tables are matched by position: entry n of AllTasks, of
 * a level's TaskNums list and of TaskRewards belong to the same task, so a task is added, moved or
 * removed in all three together. Diamond and MapPos work from their arguments alone.
 */
#include "explore/ExploreMapHelper.h"

#include <memory>

#include "board/pieces/EffectMergeEntity.h"
#include "frame/kits/EntityExtension.h"

namespace Mossvale {

const std::map<int, ObsDropAttr>& ExploreMapHelper::ObsDrops() {
    static const std::map<int, ObsDropAttr> drops = [] {
        const ObsDropAttr items[] = {
            {1001, "Fodder", "GeneralRes_Merge_1", 2, 1},    {1002, "Mucous", "GeneralRes_Merge_2", 2, 3},
            {1003, "Grain", "GeneralRes_Merge_3", 2, 5},     {2001, "Wooden", "GeneralRes_Merge_4", 2, 1},
            {2002, "Honey", "GeneralRes_Merge_5", 2, 3},     {2003, "Carrion", "GeneralRes_Merge_6", 2, 5},
            {3001, "Stone", "GeneralRes_Merge_7", 2, 1},     {3002, "Iron", "GeneralRes_Merge_8", 2, 3},
            {3003, "Magicite", "GeneralRes_Merge_9", 2, 5},  {4001, "Red leaf", "GeneralRes_Merge_10", 2, 3},
            {4002, "Firework", "GeneralRes_Merge_11", 2, 3},
        };
        std::map<int, ObsDropAttr> byId;
        // emplace keeps the first entry of an id, so a repeated id in the list above would be
        // dropped silently instead of replacing the earlier item.
        for (const auto& item : items) byId.emplace(item.Id, item);
        return byId;
    }();
    return drops;
}

const std::map<int, ExploreLevelInfo>& ExploreMapHelper::AllLevels() {
    static const std::map<int, ExploreLevelInfo> levels = [] {
        // One list goes into all three levels, so an edit here changes every level at once. The
        // step between neighbours grows by 10 each time, from 90 (80 to 170) up to 170 (1080 to
        // 1250).
        const std::vector<std::int32_t> hp = {80, 170, 270, 380, 500, 630, 770, 920, 1080, 1250};
        std::map<int, ExploreLevelInfo> byId;
        byId.emplace(1, ExploreLevelInfo{1, "Sleeping Castle", 9001, 4001, 8001, 5001, 4001, 105001, false, 0, 1,
                                         {{106006, 3}, {8001, 3}, {101004, 3}}, hp, {90101}});
        byId.emplace(101, ExploreLevelInfo{101, "Decorate", 9002, 11001, 8002, 5002, 4002, 110001, true, 1, 2,
                                           {{108008, 3}, {8002, 3}, {101004, 3}}, hp, {90102}});
        byId.emplace(102, ExploreLevelInfo{102, "Happy New Year", 9003, 12001, 8003, 5002, 4002, 110001, true, 1, 2,
                                           {{109009, 3}, {8003, 3}, {101004, 4}}, hp, {90103}});
        return byId;
    }();
    return levels;
}

const std::vector<ExploreTaskInfo>& ExploreMapHelper::AllTasks() {
    static const std::vector<ExploreTaskInfo> tasks = [] {
        // Ids and positions part ways after the seventh row: id 7 sits at position 6, but id 10
        // sits at position 7. Look thresholds and rewards up by position, not by id.
        std::vector<ExploreTaskInfo> list = {
            {1, 3, "UI_BarrierOrder_Grass", "Clear weeds"},
            {2, 3, "UI_BarrierOrder_Stone", "Clean stones"},
            {3, 3, "UI_BarrierOrder_Tree", "Cut down trees"},
            {4, 3, "UI_icon_merge1", "MakeAnyMerges"},
            {5, 3, "UI_icon_BarrierOrder", "Complete order"},
            {6, 3, "UI_BarrierOrder_Permanent", "Collect miracle energy"},
            {7, 3, "UI_BarrierOrder_Attack", "Attack Monster"},
            {10, 3, "", "Collect something"},
            {11, 3, "", "Collect something"},
            {12, 3, "", "Get something"},
        };
        // Positions 10 to 18, one task per tiered item, with the item's own id as the task id.
        // Together with the ten rows above this makes the 19 of TaskCount. The drops 4001 and 4002
        // get no task of their own.
        for (int item : {1001, 1002, 1003, 2001, 2002, 2003, 3001, 3002, 3003}) list.push_back({item, 3, "", "Get something"});
        return list;
    }();
    return tasks;
}

const std::map<int, std::vector<Vector3Int>>& ExploreMapHelper::TaskNums() {
    static const std::map<int, std::vector<Vector3Int>> nums = [] {
        // Per level: the three mining kinds, merges, orders, miracle energy,
        // monster hits, resource and deposit mines, thorn drops, then the nine items.
        auto level = [](Vector3Int mining, Vector3Int merges, Vector3Int orders, Vector3Int perm, Vector3Int hits,
                        Vector3Int res, Vector3Int deposits, Vector3Int thornItems, Vector3Int items) {
            std::vector<Vector3Int> list = {mining, mining, mining, merges, orders, perm, hits, res, deposits, thornItems};
            // Nine equal entries match the nine item tasks that AllTasks appends, bringing the
            // list to 10 + 9 = 19. A tenth item task would need this count and TaskCount raised
            // too.
            list.insert(list.end(), 9, items);
            return list;
        };
        std::map<int, std::vector<Vector3Int>> byLevel;
        byLevel.emplace(1, level({30, 60, 90}, {50, 120, 220}, {30, 70, 120}, {10, 25, 40}, {3, 6, 9}, {10, 20, 35},
                                 {20, 40, 70}, {50, 100, 160}, {80, 200, 340}));
        byLevel.emplace(101, level({30, 60, 90}, {50, 120, 220}, {30, 70, 120}, {10, 25, 40}, {3, 6, 9}, {10, 25, 40},
                                   {20, 50, 80}, {60, 120, 200}, {80, 200, 340}));
        byLevel.emplace(102, level({30, 60, 100}, {50, 150, 250}, {30, 80, 140}, {10, 25, 45}, {4, 8, 12}, {15, 35, 60},
                                   {30, 60, 100}, {70, 150, 240}, {100, 220, 380}));
        return byLevel;
    }();
    return nums;
}

const std::vector<Vector3Int>& ExploreMapHelper::TaskRewards() {
    // The parentheses matter: they ask for TaskCount copies of one triple. A task with all its
    // stars yields 5 + 10 + 15 = 30, so the 19 tasks yield 570 in total, exactly the last rung of
    // TaskScores.
    static const std::vector<Vector3Int> rewards(TaskCount, Vector3Int{5, 10, 15});
    return rewards;
}

const std::vector<Vector3Int>& ExploreMapHelper::TaskScores() {
    static const std::vector<Vector3Int> scores = {{30, 3, 20},  {70, 3, 25},  {115, 3, 30}, {165, 3, 40},
                                                   {220, 3, 50}, {280, 3, 60}, {345, 3, 75}, {415, 3, 90},
                                                   {490, 3, 105}, {570, 2, 100}};
    return scores;
}

// The pointer leads into the static map, so it stays valid and must not be deleted. Callers have
// to check it: id 100, for example, counts as an event level but has no entry here.
const ExploreLevelInfo* ExploreMapHelper::FindLevel(int id) {
    const auto& levels = AllLevels();
    auto it = levels.find(id);
    return it == levels.end() ? nullptr : &it->second;
}

int ExploreMapHelper::Diamond(int time) {
    if (time <= 30) return 0;
    // Integer division steps the price: 31 to 89 seconds cost 0 + 1 = 1, 90 seconds cost 2, and
    // 929 seconds cost 14 + 1 = 15.
    if (time < 930) return (time - 30) / 60 + 1;
    // The 16 carries on from the 15 reached at 929 seconds, so the price never jumps by more than
    // one: 930 to 1529 cost 16, 1530 costs 17.
    return (time - 930) / 600 + 16;
}

Engine::Vec3 ExploreMapHelper::MapPos(int row, int col, int MaxRow, int MaxCol) {
    // MaxCol / 2 is an integer division done before the float arithmetic, so 7 columns and 6
    // columns both shift the map by 3 half tiles. The row line below rounds the same way.
    const float x = -(MaxCol / 2) * TileW * 0.5f + col * HalfTW;
    const float y = -(MaxRow / 2) * TileH * 0.5f + row * HalfTH;
    // Depth depends on the row alone, which keeps neighbouring rows 0.1 apart: row 0 lies at -10,
    // row 5 at -9.5.
    return {x, y, row * 0.1f - 10};
}

void ExploreMapHelper::ShowMergeEffect(TovFramework::EntityManager& entities, Engine::Vec3 pos) {
    // A fresh serial id per call keeps bursts apart from each other. The position has to be set
    // before the data is moved into the show call, since the pointer is empty afterwards.
    auto data = std::make_shared<EffectMergeData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMerge);
    data->SetPosition(pos);
    EntityExtension::ShowEffectMerge(entities, std::move(data));
}

}  // namespace Mossvale
