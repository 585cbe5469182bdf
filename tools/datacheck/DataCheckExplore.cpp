// The explore checks: the "ExploreBox" and "Obstacle" rows, their outlines,
// and each level's map against the rules the explore mode builds on. The
// last check plays the real map model: every obstacle must come in reach.
#include <algorithm>
#include <cmath>

#include "DataCheck.h"
#include "explore/ExploreMapHelper.h"
#include "explore/IExploreHelper.h"
#include "explore/LevelBoxType.h"
#include "explore/LevelMap.h"
#include "explore/ObsData.h"
#include "explore/ObsType.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/DRTalk.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Serves both as the path under the root folder and as the file name shown in the messages.
const std::string kOutlines = "Level/LevelCollider.asset.json";
// Bridge ids lie strictly above this: 90001 passes and 90000 is reported by CheckObstacles.
constexpr int kBridgeIds = 90000;
// The highest level a box may have, taken from the length of MergeExp, so a longer table there
// lets longer chains through here.
constexpr int kMaxLevel = static_cast<int>(GameConstant::MergeExp.size());

// Table rows give their kind as a plain int, so the enum values are turned into ints to be
// compared with it.
int Kind(LevelBoxType type) { return static_cast<int>(type); }
int Kind(ObsType type) { return static_cast<int>(type); }
std::string Id(int id) { return std::to_string(id); }

// A record slot that keeps the dry run's map away from the save store.
class DryRunSlot final : public IExploreHelper {
public:
    // Keeps only a reference, so the record has to outlive the slot. CheckExploreReach declares
    // the record first for that reason.
    explicit DryRunSlot(MapData& record) : record(record) {}
    MapData& GetData() override { return record; }
    // Does nothing, so that whatever the map changes stays in the record, where the dry run reads
    // its result.
    void SaveData(bool) override {}

private:
    MapData& record;
};

// The drops of a row, as the obstacle data keeps them.
std::vector<std::pair<int, Engine::Vec2>> Drops(const DRObstacle& row) {
    std::vector<std::pair<int, Engine::Vec2>> drops;
    for (int at = 0; at < row.DropCount(); ++at) {
        // Slots with an id of 0 or below are left out. The first entry of the result is therefore
        // the first slot in use, and a row with no such slot gives an empty list. The callers that
        // use front() test for that.
        if (row.GetDropAt(at) > 0) drops.emplace_back(row.GetDropAt(at), row.GetDropNumAt(at));
    }
    return drops;
}

// The ids of the first and second rewards a cat order can pay on a map:
// three needs of different items, each counted from the open areas up.
std::set<int> OrderRewards(const ExploreLevelInfo& level, int areaNum) {
    // Goes through every count of open areas from 0 to areaNum, with and without the thorn item,
    // and collects the ids in a set, since neighbouring totals mostly lead to the same reward. The
    // result is used as a source of boxes in CheckExploreChains.
    std::set<int> ids;
    for (int open = 0; open <= areaNum; ++open) {
        for (bool thorn : {false, true}) {
            // With the thorn item one need counts one lower.
            const int low = 3 * (open + 2) - (thorn ? 1 : 0);
            // With two open areas the lowest total is 3 * 4 = 12, or 11 with the thorn item, and
            // the totals tried run six further, to 18 or 17.
            for (int total = low; total <= low + 6; ++total) {
                // The whole-number division gives the level: totals up to 31 pay 102001 and 32
                // pays 102002.
                ids.insert(102001 + total / 32);
                if (thorn) {
                    ids.insert(level.ThornMerge + total / 34);
                } else {
                    // Dividing by 19 and then by 2 is the same as dividing by 38, so a total of 37
                    // still pays 103001 and 38 pays 103002. The line below moves up at 50 in the
                    // same way.
                    ids.insert(103001 + total / 19 / 2);
                    ids.insert(104001 + total / 25 / 2);
                }
            }
        }
    }
    return ids;
}

}  // namespace

// Null stands for a missing table as well as a missing row, so callers need only one test.
const DRExploreBox* DataCheck::ExploreBox(int id) const {
    const auto* table = Table<DRExploreBox>("ExploreBox");
    return table ? table->GetDataRow(id) : nullptr;
}

const DRObstacle* DataCheck::Obstacle(int id) const {
    const auto* table = Table<DRObstacle>("Obstacle");
    return table ? table->GetDataRow(id) : nullptr;
}

// The outline is tested apart from the row, so an id that lacks both gives two problems.
// CheckExplore must have filled exploreOutlines before this is called.
void DataCheck::NeedExploreBox(int id, const std::string& where) {
    const auto* row = ExploreBox(id);
    if (!row) {
        Problem(where, "box id " + Id(id) + " has no ExploreBox row");
    } else if (row->Type() < Kind(LevelBoxType::Magic) || row->Type() > Kind(LevelBoxType::Cat)) {
        Problem(where, "box id " + Id(id) + " is of kind " + Id(row->Type()) + ", not 1 to 6");
    }
    if (!exploreOutlines.contains(id)) Problem(where, "box id " + Id(id) + " has no outline in " + kOutlines);
}

// The outlines are read first because the checks after them look ids up in exploreOutlines. If the
// file does not load, the set stays empty and each id is then also reported as having no outline.
void DataCheck::CheckExplore() {
    const auto outlinePath = root / kOutlines;
    auto outlines = BoxColliderInfo::Load(outlinePath);
    if (!outlines) {
        Problem(outlinePath.string(), "the outlines do not load");
    } else {
        for (const auto& attr : outlines->BoxColliders) {
            // Fewer than three points enclose no area. The id is still entered below, so it is not
            // reported again as having no outline.
            if (attr.Points.size() < 3) Problem(kOutlines, "the outline of " + Id(attr.BoxId) + " has fewer than three points");
            exploreOutlines.insert(attr.BoxId);
        }
    }
    // The checks below rely on this: CheckExploreBoxes and CheckObstacles use their table without
    // testing the pointer, and CheckExploreReach hands both tables to the map.
    if (!Table<DRExploreBox>("ExploreBox") || !Table<DRObstacle>("Obstacle")) return;
    CheckExploreBoxes();
    CheckObstacles();
    // Here `level` is one explore level and hides the member of that name, which holds the main
    // island's layout.
    for (const auto& [id, level] : ExploreMapHelper::AllLevels()) CheckExploreLevel(level);
    for (const auto& [id, item] : ExploreMapHelper::ObsDrops()) NeedKey(item.Name, "explore item " + Id(id));
    for (const auto& task : ExploreMapHelper::AllTasks()) NeedKey(task.Des, "star task " + Id(task.Id));
}

void DataCheck::CheckExploreBoxes() {
    for (const auto* row : Table<DRExploreBox>("ExploreBox")->GetAllDataRows()) {
        const int id = row->Id();
        // The last two digits are the level and the rest is the chain: 102003 is level 3 of chain
        // 1020. Dividing by 1000 gives the coarser group, here 102.
        const int level = id % 100;
        const std::string where = "ExploreBox " + Id(id);
        if (row->Type() < Kind(LevelBoxType::Magic) || row->Type() > Kind(LevelBoxType::Cat)) {
            Problem(where, "is of kind " + Id(row->Type()) + ", not 1 to 6");
        }
        if (!exploreOutlines.contains(id)) Problem(where, "has no outline in " + kOutlines);
        // Boxes and obstacles keep their outlines in one set keyed by id, so a shared id could not
        // tell whose outline it is.
        if (Obstacle(id)) Problem(where, "shares its id with an Obstacle row");
        if (row->Image().empty()) Problem(where, "has no sprite");
        if (level < 1 || level > kMaxLevel) Problem(where, "is level " + Id(level) + "; chains run from 1 to " + Id(kMaxLevel));
        // The damage and payout tables end at levels 5 and 7, and a tap pays by the chain.
        if (row->Type() == Kind(LevelBoxType::Attack) && (id / 1000 != 102 || level > 5)) {
            Problem(where, "a magic ball is 102001 to 102005");
        }
        // 104007 passes, 104008 fails by its level, and 105001 fails by its group even though its
        // level is low.
        if (row->Type() == Kind(LevelBoxType::Money) && ((id / 1000 != 103 && id / 1000 != 104) || level > 7)) {
            Problem(where, "gold is 103001 to 103007 and diamonds 104001 to 104007");
        }
        // A merge gives the next id, so the last row of a chain must have CanMerge off. If 102005
        // could merge it would need a row 102006, which the rule for magic balls above rules out.
        if (row->CanMerge() && !ExploreBox(id + 1)) Problem(where, "merges into " + Id(id + 1) + ", which has no row");
    }
    if (const auto* cat = ExploreBox(LevelMap::CatId)) {
        if (cat->Type() != Kind(LevelBoxType::Cat)) Problem("ExploreBox " + Id(LevelMap::CatId), "the cat's row is not of kind Cat");
        if (cat->CanMove() || cat->CanMerge()) {
            Problem("ExploreBox " + Id(LevelMap::CatId), "a box dropped on the cat bounces back: CanMove and CanMerge are false");
        }
    } else {
        Problem("ExploreBox", "the cat " + Id(LevelMap::CatId) + " has no row");
    }
}

void DataCheck::CheckObstacles() {
    const auto& items = ExploreMapHelper::ObsDrops();
    for (const auto* row : Table<DRObstacle>("Obstacle")->GetAllDataRows()) {
        const int id = row->Id();
        const std::string where = "Obstacle " + Id(id);
        const int kind = row->Type();
        if (kind < Kind(ObsType::Normal) || kind > Kind(ObsType::Bridge)) Problem(where, "is of kind " + Id(kind) + ", not 1 to 9");
        if (!exploreOutlines.contains(id)) Problem(where, "has no outline in " + kOutlines);
        if (row->Image().empty()) Problem(where, "has no sprite");
        NeedKey(row->Name(), where);
        if (row->Energy() < 0) Problem(where, "costs negative energy");
        const auto drops = Drops(*row);
        // Equal ends are allowed and mean a fixed count: 3 to 3 passes, 4 to 3 is reported.
        for (const auto& [drop, range] : drops) {
            if (range.x > range.y) Problem(where, "the count range of " + Id(drop) + " runs backwards");
        }
        // What a drop id means depends on the kind: an explore item for Normal and Res, a reward
        // kind for Energy, a box for Level and Perm, and the box that is asked for in the case of
        // Thorn and Small. That is why each kind has its own test. A kind out of range was
        // reported above and matches no case.
        switch (static_cast<ObsType>(kind)) {
            case ObsType::Normal: {
                // The index is the star task the obstacle counts, and the order
                // form's find arrow looks for an item's family by it.
                const int index = id / 1000;
                // Maps the obstacle's index to the family of its items, with 2 and 3 crossed over.
                // An obstacle 2005 has index 2 and may drop items 3000 to 3999, while one with
                // index 3 drops from family 2.
                static const std::map<int, int> family = {{1, 1}, {2, 3}, {3, 2}};
                if (!family.contains(index)) {
                    Problem(where, "a weed, stone or tree has index 1, 2 or 3");
                    // Leaves the switch before the drops are looked at, because family.at would
                    // throw for an index it does not hold.
                    break;
                }
                for (const auto& [drop, range] : drops) {
                    if (!items.contains(drop)) Problem(where, "drops " + Id(drop) + ", which is no explore item");
                    else if (drop / 1000 != family.at(index)) Problem(where, "drops " + Id(drop) + " of another family than its index");
                }
                break;
            }
            case ObsType::Res:
                // Only asks that the item exists. Which item a resource must drop depends on the
                // level, so CheckExploreChains tests that.
                for (const auto& [drop, range] : drops) {
                    if (!items.contains(drop)) Problem(where, "drops " + Id(drop) + ", which is no explore item");
                }
                break;
            case ObsType::Energy:
                if (drops.empty() || drops.front().first < 1 || drops.front().first > 4) {
                    Problem(where, "an energy source pays reward kind 1 to 4 as its first drop");
                }
                break;
            case ObsType::Level:
            case ObsType::Perm:
                // These drops land on the map as boxes, so each needs a row of a known kind and an
                // outline. CheckExploreChains counts the same drops among the boxes a map starts
                // from.
                for (const auto& [drop, range] : drops) NeedExploreBox(drop, where);
                break;
            case ObsType::Thorn:
            case ObsType::Small: {
                // The delivery panel's find button points at permanent resources or the cat.
                const auto* need = drops.empty() ? nullptr : ExploreBox(drops.front().first);
                // The pointer is null both when the curse asks for nothing and when the box it
                // asks for has no row, and one message covers both.
                if (!need || (need->Type() != Kind(LevelBoxType::Magic) && need->Type() != Kind(LevelBoxType::Remove))) {
                    Problem(where, "a curse asks (first drop) for a magic or a remove box");
                }
                break;
            }
            case ObsType::Bridge:
                if (id <= kBridgeIds) Problem(where, "a bridge has an id above " + Id(kBridgeIds) + ", or no area floods across it");
                break;
            case ObsType::House:
                break;
        }
    }
}

void DataCheck::CheckExploreLevel(const ExploreLevelInfo& level) {
    const std::string file = "Level/Level_" + Id(level.Id) + ".asset.json";
    auto info = ExploreInfo::Load(root / file);
    if (!info) {
        Problem(file, "the explore map does not load");
        return;
    }
    std::map<int, int> areaCells;
    std::map<int, std::vector<std::pair<int, int>>> placed;  // obstacle id -> cells listing it
    // Runs along with the two loops below, because the list has entries only for cells whose row
    // and column are both even or both odd. With six columns, row 0 takes entries 0 to 2 for
    // columns 0, 2 and 4, and row 1 takes entries 3 to 5 for columns 1, 3 and 5. A change to
    // either loop would shift every later cell.
    size_t at = 0;
    for (int row = 0; row < info->Row; ++row) {
        for (int col = row % 2; col < info->Col; col += 2) {
            const ExploreAttr& cell = info->Levels[at++];
            if (cell.TileType > 0) ++areaCells[cell.TileType];
            for (const auto& obstacle : cell.Ids) placed[obstacle.Id].emplace_back(row, col);
            if (cell.TileType <= 0 && !cell.Ids.empty()) Problem(file, "water at (" + Id(row) + ", " + Id(col) + ") holds an obstacle");
        }
    }
    auto cellOf = [&](int row, int col) -> const ExploreAttr& {
        return info->Levels[ExploreInfo::CellIndex(row, col, info->Col)];
    };
    for (int area = 1; area <= info->AreaNum; ++area) {
        if (!areaCells.contains(area)) Problem(file, "area " + Id(area) + " has no cells");
    }
    if (static_cast<int>(info->Witchs.size()) < info->AreaNum) {
        Problem(file, "holds " + Id(static_cast<int>(info->Witchs.size())) + " monster posts; every open-area count 1 to " +
                          Id(info->AreaNum - 1) + " needs one");
    }
    // The cat stands on free ground of area 1; the finding arrows aim at the first permanent resource.
    const ExploreAttr& cat = cellOf(info->CatPos.x, info->CatPos.y);
    // Positions keep the row in x and the column in y, for CatPos as for MagicPos.
    if (cat.TileType != 1 || !cat.Ids.empty()) Problem(file, "CatPos is not an obstacle-free cell of area 1");
    const ExploreAttr& magic = cellOf(info->MagicPos.x, info->MagicPos.y);
    // One permanent resource among the obstacles of the cell is enough. An id without a row does
    // not count here and is reported by CheckExploreChains.
    const bool perm = std::any_of(magic.Ids.begin(), magic.Ids.end(), [&](const ObstacleAttr& o) {
        const auto* row = Obstacle(o.Id);
        return row && row->Type() == Kind(ObsType::Perm);
    });
    if (!perm) Problem(file, "MagicPos holds no permanent resource");

    // The first two calls need `placed` complete, so they come after the loop over the cells. All
    // four run even if problems were found above, so that one run lists as much as it can.
    CheckExploreGoal(level, *info, placed);
    CheckExploreChains(level, *info, placed);
    CheckExploreTexts(level, *info);
    CheckExploreReach(level, *info);
}

// Gathers the box ids the map hands out, adds what they merge into, and then asks two things:
// whether each of those boxes is fully described, and whether the targets and the boxes that
// curses ask for can be reached from the start ids by merging.
void DataCheck::CheckExploreChains(const ExploreLevelInfo& level, const ExploreInfo& info,
                                   const std::map<int, std::vector<std::pair<int, int>>>& placed) {
    const std::string file = "Level/Level_" + Id(level.Id) + ".asset.json";
    std::set<int> sources;  // box ids that reach the map without merging
    for (const auto& [id, cells] : placed) {
        const auto* row = Obstacle(id);
        if (!row) {
            Problem(file, "obstacle " + Id(id) + " has no Obstacle row");
            continue;
        }
        if (row->Type() == Kind(ObsType::Res)) {
            for (const auto& [drop, range] : Drops(*row)) {
                if (drop != level.ThornDrop) Problem(file, "resource " + Id(id) + " drops " + Id(drop) + ", not the level's thorn item " + Id(level.ThornDrop));
            }
        }
        if (row->Type() == Kind(ObsType::Level) || row->Type() == Kind(ObsType::Perm)) {
            for (const auto& [drop, range] : Drops(*row)) sources.insert(drop);
        }
    }

    // The first target's chain is handed out by permanent resources at a
    // level growing with the open areas, up to the target's level - 4.
    const int target = level.Targets.empty() ? 0 : level.Targets[0].x;
    // A target with the last digits 08 is level 8, so its chain is handed out at levels 1 to 4 and
    // the rest has to be merged. Without targets the id is 0, the result is negative and the test
    // below reports it.
    const int steps = target % 100 - 4;
    const double perArea = steps > 0 ? static_cast<double>(info.AreaNum) / steps : 0;
    // Below 0.5 the rounded value would be 0, and the loop further down divides by it. Halves are
    // refused because rounding rules disagree on them: 10 areas over 4 steps give 2.5, which could
    // become 2 or 3. The small tolerance allows for inexact floating-point results.
    if (steps < 1 || perArea < 0.5 || std::abs(perArea - std::floor(perArea) - 0.5) < 1e-9) {
        Problem(file, "the first target " + Id(target) + " needs a level of 5 or more and AreaNum / (level - 4) of 0.5 or more, not halfway between whole numbers");
    } else {
        const int b = static_cast<int>(std::lround(perArea));
        for (int open = 1; open <= info.AreaNum; ++open) {
            // With 12 areas and 4 steps b is 3, so 1 to 3 open areas give level 1, 4 to 6 level 2,
            // and 10 to 12 level 4. With 13 areas b is still 3 and the last area would come to
            // level 5, which the clamp brings back to 4. Dividing by 100 and multiplying again
            // clears the target's own level digits.
            sources.insert(target / 100 * 100 + std::clamp((open - 1) / b + 1, 1, steps));
        }
    }
    // A target without a row passes here. It is caught below, either as a made box with no row or
    // as a target that cannot be made.
    if (const auto* first = ExploreBox(target); first && (first->Type() != Kind(LevelBoxType::Normal) || first->CanMerge())) {
        Problem(file, "the first target " + Id(target) + " is a Normal box that does not merge");
    }
    const auto rewards = OrderRewards(level, info.AreaNum);
    sources.insert(rewards.begin(), rewards.end());

    // Everything the map can make: its sources and what they merge into.
    std::set<int> made = sources;
    // The cat goes into `made` but not into `sources`: it needs a valid row and outline like the
    // others, but no target is built from it.
    made.insert(LevelMap::CatId);
    // Adding to the set during the walk works because inserting leaves a std::set's iterators
    // valid and the new id is larger than the current one, so the walk still comes to it. Each
    // chain is followed up to a box that does not merge or has no row.
    for (auto it = made.begin(); it != made.end(); ++it) {
        const auto* row = ExploreBox(*it);
        if (row && row->CanMerge()) made.insert(*it + 1);
    }
    for (int id : made) NeedExploreBox(id, file);
    // A box can be made if a source of the same chain lies at or below it and every box from there
    // up to the one before it merges. From source 201002 to 201005 the rows of 201002, 201003 and
    // 201004 must merge, while 201005 itself need not. A source equal to the id is enough by
    // itself.
    auto canMake = [&](int id) {
        return std::any_of(sources.begin(), sources.end(), [&](int source) {
            if (source / 100 != id / 100 || source > id) return false;
            for (int step = source; step < id; ++step) {
                const auto* row = ExploreBox(step);
                if (!row || !row->CanMerge()) return false;
            }
            return true;
        });
    };
    // Only the first and third targets name a box to be made. The second counts small cursed
    // objects and is tested in CheckExploreGoal.
    for (size_t t : {size_t{0}, size_t{2}}) {
        if (t < level.Targets.size() && !canMake(level.Targets[t].x)) {
            Problem(file, "target " + Id(level.Targets[t].x) + " cannot be made from what the map hands out");
        }
    }
    for (const auto& [id, cells] : placed) {
        const auto* row = Obstacle(id);
        // A missing row was reported in the first loop, and a curse that asks for nothing is
        // reported by CheckObstacles, so both are passed over here.
        if (!row || (row->Type() != Kind(ObsType::Thorn) && row->Type() != Kind(ObsType::Small))) continue;
        const auto drops = Drops(*row);
        if (!drops.empty() && !canMake(drops.front().first)) {
            Problem(file, "curse " + Id(id) + " asks for " + Id(drops.front().first) + ", which the map cannot make");
        }
    }
}

void DataCheck::CheckExploreGoal(const ExploreLevelInfo& level, const ExploreInfo& info,
                                 const std::map<int, std::vector<std::pair<int, int>>>& placed) {
    const std::string file = "Level/Level_" + Id(level.Id) + ".asset.json";
    // Tests an id from the level's own settings against the Obstacle table. A missing row and a
    // row of another kind give the same message.
    auto need = [&](int id, ObsType kind, const char* what) {
        const auto* row = Obstacle(id);
        if (!row || row->Type() != Kind(kind)) Problem(file, std::string(what) + " " + Id(id) + " is not an obstacle of kind " + Id(Kind(kind)));
    };
    need(level.HouseId, ObsType::House, "the house");
    need(level.SmallId, ObsType::Small, "the small cursed object");
    need(level.LevelRes, ObsType::Level, "the deposit of star task 11");
    // Star task 10 counts resource mines under this obstacle's name.
    need(level.ThornId, ObsType::Res, "the resource of star task 10");
    // The tests of the house's cells need one position to start from, so they run only when
    // exactly one cell lists the house.
    auto house = placed.find(level.HouseId);
    if (house == placed.end() || house->second.size() != 1) {
        Problem(file, "holds the house " + Id(level.HouseId) + " " + Id(house == placed.end() ? 0 : static_cast<int>(house->second.size())) + " times instead of once");
    } else {
        const auto [row, col] = house->second.front();
        const int area = info.Levels[ExploreInfo::CellIndex(row, col, info.Col)].TileType;
        for (size_t k = 1; k < LevelMap::fourArea.size(); ++k) {
            const int r = row + LevelMap::fourArea[k].first, c = col + LevelMap::fourArea[k].second;
            // The offsets can lead outside the map, so this test must come before CellIndex is
            // used to read the list.
            if (!info.HasCell(r, c)) {
                Problem(file, "the house's cells leave the grid");
                continue;
            }
            const ExploreAttr& cell = info.Levels[ExploreInfo::CellIndex(r, c, info.Col)];
            if (cell.TileType != area) Problem(file, "the house's cells lie in more than one area");
            if (!cell.Ids.empty()) Problem(file, "(" + Id(r) + ", " + Id(c) + ") lies under the house and lists an obstacle");
        }
    }
    // Counts the cells that list the object. More than the second target needs is fine, and a
    // level without a second target needs none.
    const int smalls = placed.contains(level.SmallId) ? static_cast<int>(placed.at(level.SmallId).size()) : 0;
    const int needed = level.Targets.size() > 1 ? level.Targets[1].y : 0;
    if (smalls < needed) Problem(file, "holds " + Id(smalls) + " small cursed objects; the second target needs " + Id(needed));
}

void DataCheck::CheckExploreTexts(const ExploreLevelInfo& level, const ExploreInfo& info) {
    const auto* talks = Table<DRTalk>("Talk");
    const std::string where = "explore level " + Id(level.Id);
    auto needTalk = [&](int id, const char* what) {
        // Without the Talk table nothing is reported here, since otherwise each dialogue would
        // count as missing.
        if (talks && !talks->GetDataRow(id)) Problem(where, std::string(what) + " dialogue " + Id(id) + " has no Talk row");
    };
    // Level 3 has the base 2003000, so its opening is 2003011 and the first target's dialogue is
    // 2003501.
    const int base = level.Id * 1000 + 2000000;
    needTalk(base + 11, "the opening");
    // Area 2 asks for the base plus 21 and area 3 for the base plus 31. The last area has none, so
    // a map with five areas needs the dialogues of areas 2 to 4.
    for (int area = 2; area < info.AreaNum; ++area) needTalk(base + area * 10 + 1, "the monster's");
    needTalk(base + 501, "the first target's");
    needTalk(base + 601, "the small objects'");
    needTalk(base + 701, "the house's");
    NeedKey(level.Name, where);
    for (int reward : level.Rewards) NeedBox(reward, where + "'s reward");
}

void DataCheck::CheckExploreReach(const ExploreLevelInfo& level, const ExploreInfo& info) {
    // A new map with only the cat; every obstacle in reach that can go goes,
    // then the next area opens, until all are open.
    const std::string file = "Level/Level_" + Id(level.Id) + ".asset.json";
    // The record, the slot and the map are declared in this order because each uses the one before
    // it. They are destroyed in reverse, so the map is gone before the record it works on.
    MapData record;
    record.Id = level.Id;
    record.Tasks.resize(ExploreMapHelper::TaskCount);
    DryRunSlot slot(record);
    LevelMap map(info, record, level, {Table<DRExploreBox>("ExploreBox"), Table<DRObstacle>("Obstacle")}, slot);
    // The kinds left out, which are Perm, Small, Bridge and House, stay standing for the whole dry
    // run. They only have to come in reach, and whatever lies behind them must be reachable
    // without removing them.
    auto removable = [](ObsType type) {
        return type == ObsType::Normal || type == ObsType::Res || type == ObsType::Energy || type == ObsType::Level ||
               type == ObsType::Thorn;
    };
    for (int area = 1;; ++area) {
        // Removing an obstacle can bring others in reach on tiles the pass has already gone by, so
        // passes repeat until one removes nothing. A row of three that opens against the order of
        // the tiles takes three passes and a fourth that finds nothing.
        for (bool progress = true; progress;) {
            progress = false;
            for (LevelTile& tile : map.Tiles()) {
                // This is a copy, so a removal that changes the tile's own list does not upset the
                // loop.
                const auto standing = tile.obsDatas;
                for (const auto& obstacle : standing) {
                    // An obstacle can be listed on tiles other than its own. It is handled only on
                    // the tile with its own row and column, so that it is removed once.
                    if (obstacle->Row() != tile.Row || obstacle->Col() != tile.Col) continue;
                    if (!obstacle->NotAround() || !removable(obstacle->Type())) continue;
                    map.RemoveObs(*obstacle);
                    progress = true;
                }
            }
        }
        // Comes after the clearing, so the last area is cleared too. With three areas the loop
        // opens 2 and 3 and stops when 3 has been worked through.
        if (area >= info.AreaNum) break;
        // The record is brought up to date before the map opens the area, so both agree on the
        // number while UnlockNextArea runs.
        record.UnlockArea = area + 1;
        map.UnlockNextArea(area + 1);
    }
    int unreached = 0;
    std::string first;
    for (const DataObsAttr& obstacle : record.Obss) {
        // The result is read from the record the map worked on. Entries with id 0 are skipped, and
        // one whose time is still GreyTime did not come in reach during the run.
        if (obstacle.Id == 0 || obstacle.Time != ObsData::GreyTime) continue;
        // The count goes up after the comparison, so only the first such obstacle is kept as the
        // example, while the rest are just counted.
        if (unreached++ == 0) first = Id(obstacle.Id) + " at (" + Id(obstacle.Row) + ", " + Id(obstacle.Col) + ")";
    }
    if (unreached > 0) {
        Problem(file, Id(unreached) + " obstacles never come in reach when every other obstacle is cleared and every area opened (first: " + first + ")");
    }
}

}  // namespace Mossvale
