// The table checks: the box-id scheme, chain lengths, orders, witches,
// dialogues, levels, palaces, the sign-in days and the frame's own tables.
#include <cctype>

#include "DataCheck.h"
#include "board/pieces/BoxType.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/DRMusic.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/DRScene.h"
#include "frame/tables/DRSign.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRTalk.h"
#include "frame/tables/DRUIForm.h"
#include "frame/tables/DRUISound.h"
#include "frame/tables/DRWitch.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Checks the game's data tables row by row and reports what breaks the rules the code depends on.
// SchemeProblem and IslandChain hold the box-id scheme, which the box and chain checks apply from
// two sides: from each row to the scheme, and from the scheme to the rows that must exist. The
// other checks follow ids from one table into another, such as orders to foods, witches to
// dialogues and palaces to plants. They share the loaded tables through Table and Box and do not
// depend on each other's results.
constexpr int Kind(BoxType type) { return static_cast<int>(type); }
constexpr int kAnimal = Kind(BoxType::Animal), kPlant = Kind(BoxType::Plant), kBuilding = Kind(BoxType::Building),
              kResource = Kind(BoxType::Resource), kKey = Kind(BoxType::Key), kFood = Kind(BoxType::Food),
              kPalace = Kind(BoxType::Palace), kChest = Kind(BoxType::TreasureBox), kMoney = Kind(BoxType::Money),
              kAttack = Kind(BoxType::Attack), kTree = Kind(BoxType::Tree), kExplore = Kind(BoxType::Explore),
              kActivityAnimal = Kind(BoxType::ActivityAnimal), kSuger = Kind(BoxType::Suger);

std::string Where(const std::string& table, int id) { return table + " " + std::to_string(id); }

// Accepts only digits, so an empty text, a sign or a decimal point fails.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for letters outside ASCII.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The kind and highest level an island chain's hundreds digit allows.
struct ChainRule {
    // A BoxType as a number, or 0 when the digit names no chain.
    int kind;
    // Levels count from 1, so this is also the number of rows the chain should have.
    int maxLevel;
};

// The island must lie within 1 to AnimalNum, as it indexes the two level arrays. Island 3 with
// digit 2 is the chain 3201 to 3204, plants with four levels.
ChainRule IslandChain(int island, int digit) {
    const int build = GameConstant::BuildMaxLevel[island - 1];
    const int key = GameConstant::KeyMaxLevel[island - 1];
    switch (digit) {
        case 1: return {kAnimal, 1};
        case 2: return {kPlant, 4};
        // The building chain ends one level below the island's BuildMaxLevel entry, while the key
        // chain runs up to its full entry.
        case 3: return {kBuilding, build - 1};
        case 4: return {kResource, 3};
        case 5: return {kKey, key};
        case 6: return {kFood, 1};
        case 7: return {kPalace, 1};
        // Covers 0, 8 and 9; SchemeProblem reads the kind 0 as a broken id.
        default: return {0, 0};
    }
}

// Why a box id breaks the scheme, or "" when it follows it.
std::string SchemeProblem(int id, int type) {
    // An island id is island, hundreds digit and level: 2304 is island 2, digit 3, level 4.
    const int index = id / 1000;
    const int level = id % 100;
    // Levels start at 1, so an id ending in 00 is refused before any series is looked at.
    if (level < 1) return "level 0";
    if (index >= 1 && index <= GameConstant::AnimalNum) {
        const auto rule = IslandChain(index, id % 1000 / 100);
        if (rule.kind == 0) return "no island chain has this hundreds digit";
        if (id % 1000 / 100 * 100 + level != id % 1000) return "level above 99";
        // The kind is tested before the level, as the top level only has meaning for the right
        // kind of piece.
        if (type != rule.kind) return "kind " + std::to_string(type) + " where the chain needs " + std::to_string(rule.kind);
        if (level > rule.maxLevel) return "level " + std::to_string(level) + " above the chain's top " + std::to_string(rule.maxLevel);
        return "";
    }
    // Series that belong to no island and have no hundreds digit to tell chains apart.
    struct Series {
        int index, kind, maxLevel;
    };
    static const Series series[] = {{20, kChest, 4}, {21, kMoney, 7}, {22, kMoney, 7}, {23, kAttack, 5}, {24, kTree, 99}};
    for (const auto& s : series) {
        if (index != s.index) continue;
        if (type != s.kind) return "kind " + std::to_string(type) + " in series " + std::to_string(index);
        // Compares all of the last three digits, so 20004 passes as a chest but 20101 fails with
        // 101 above 4.
        if (id % 1000 > s.maxLevel) return "level above the series' top " + std::to_string(s.maxLevel);
        return "";
    }
    // The event ranges come last; an id that fits none of them falls through to the final message.
    if (id >= 90101 && id <= 90199) return type == kExplore ? "" : "an explore reward id of another kind";
    if (id >= 30001 && id <= 79999) return type == kActivityAnimal ? "" : "an activity id that is not an activity animal";
    if (id >= 80001 && id <= 80999) return type == kSuger ? "" : "a candy-event id of another kind";
    return "outside every series";
}

}  // namespace

// Tests each Box row for its id, outline, sprite, name and merging, then goes through the outlines
// to find those that belong to no row.
void DataCheck::CheckBoxes() {
    for (const auto* row : Table<DRBox>("Box")->GetAllDataRows()) {
        const int id = row->Id();
        const std::string where = Where("Box", id);
        // An empty string means that the id follows the scheme, so a problem is raised only for a
        // text.
        if (auto why = SchemeProblem(id, row->Type()); !why.empty()) Problem(where, "breaks the id scheme: " + why);
        auto points = outlinePoints.find(id);
        if (points == outlinePoints.end()) {
            Problem(where, "has no outline");
        } else if (points->second < 3) {
            Problem(where, "has an outline of fewer than three points");
        }
        if (row->Image().empty()) Problem(where, "has no sprite");
        // Money and attack pieces carry a number as their name, so it must not be looked up in the
        // dictionary.
        if (row->Type() == kMoney || row->Type() == kAttack) {
            if (!IsNumber(row->Name())) Problem(where, "a money or attack piece shows its name as a number");
        } else {
            NeedKey(row->Name(), where);
        }
        if (row->Type() == kPlant && row->Image().size() < 2) Problem(where, "a plant sprite needs a final character to swap");
        // The top level is 4 for plants and chests, 7 for money and 5 for attack pieces, while
        // keys take theirs from the island. So 21007 must not merge, though 21006 may.
        const bool top = (row->Type() == kPlant && id % 100 == 4) ||
                         (row->Type() == kKey && id % 100 == GameConstant::KeyMaxLevel[id / 1000 - 1]) ||
                         (row->Type() == kChest && id % 100 == 4) || (row->Type() == kMoney && id % 100 == 7) ||
                         (row->Type() == kAttack && id % 100 == 5);
        if (top && row->CanMerge()) Problem(where, "the top of its chain merges into a piece that does not exist");
    }
    // The opposite direction of the test above: an outline left behind after its Box row was
    // removed.
    for (const auto& [id, points] : outlinePoints) {
        if (!Box(id)) Problem("Level/BoxCollider.asset.json", "outline for box id " + std::to_string(id) + " with no Box row");
    }
}

// Goes from the scheme to the table and so finds missing rows, which a walk over the existing rows
// in CheckBoxes cannot see.
void DataCheck::CheckChains() {
    for (int island = 1; island <= GameConstant::AnimalNum; ++island) {
        for (int digit = 1; digit <= 7; ++digit) {
            const auto rule = IslandChain(island, digit);
            int count = 0;
            // Looks at all 99 possible levels, so rows beyond the allowed top are counted as well.
            for (int level = 1; level < 100; ++level) {
                if (Box(island * 1000 + digit * 100 + level)) ++count;
            }
            for (int level = 1; level <= rule.maxLevel; ++level) {
                if (!Box(island * 1000 + digit * 100 + level)) {
                    Problem("Box", "chain " + std::to_string(island * 1000 + digit * 100) + " misses level " + std::to_string(level));
                }
            }
            // If no level is missing and the count is not above the top, the chain is exactly 1 to
            // maxLevel. For island 1's plants, a row 1205 would make the count 5 against 4.
            if (count > rule.maxLevel) {
                Problem("Box", "chain " + std::to_string(island * 1000 + digit * 100) + " is longer than " + std::to_string(rule.maxLevel));
            }
        }
    }
    CheckActivityAnimals();
}

void DataCheck::CheckActivityAnimals() {
    // Each activity's prize chain runs to level 5, whose top produces instead of merging.
    for (int activity = 1; activity <= 4; ++activity) {
        for (int level = 1; level <= 5; ++level) {
            // Activity 1 has 30101 to 30105 and activity 4 has 33101 to 33105.
            const int id = activity * 1000 + 29100 + level;
            const auto* row = Box(id);
            if (!row) {
                Problem("Box", "activity animal " + std::to_string(id) + " is missing");
            } else if (row->CanMerge() != (level < 5)) {
                // Reached for both mistakes: a lower level that does not merge, or a level 5 that
                // does.
                Problem(Where("Box", id), level < 5 ? "an activity animal below the top merges" : "the top activity animal produces instead of merging");
            }
        }
        // One more piece for each activity, from 30201 to 33201, with only its presence tested.
        const int gift = activity * 1000 + 29201;
        if (!Box(gift)) Problem("Box", "activity animal " + std::to_string(gift) + " is missing");
    }
}

// Tests each order's id, foods, rewards and time, and keeps the lowest Level per animal for the
// last loop, which needs to have seen every row.
void DataCheck::CheckOrders() {
    const auto* orders = Table<DROrder>("Order");
    if (!orders) return;
    std::map<int, int> easiest;  // animal -> lowest Level of its rows
    for (const auto* row : orders->GetAllDataRows()) {
        // Order 4002 is the second order of animal 4.
        const int animal = row->Id() / 1000, number = row->Id() % 1000;
        const std::string where = Where("Order", row->Id());
        if (animal < 1 || animal > GameConstant::AnimalNum || number < 1 || number > 3) {
            Problem(where, "is not animal x 1000 + 1..3");
            // A bad number would put a false animal into the map below, so the row is dropped
            // here.
            continue;
        }
        easiest[animal] = easiest.contains(animal) ? std::min(easiest[animal], row->Level()) : row->Level();
        const int foods[3][2] = {{row->Food1(), row->Food1_Num()}, {row->Food2(), row->Food2_Num()}, {row->Food3(), row->Food3_Num()}};
        bool any = false;
        for (const auto& [food, count] : foods) {
            // An id of 0 or less is an unused slot; its count is not looked at.
            if (food <= 0) continue;
            any = true;
            const auto* box = Box(food);
            if (!box) {
                Problem(where, "food " + std::to_string(food) + " has no Box row");
            } else if (box->Type() != kFood) {
                Problem(where, "asks for " + std::to_string(food) + ", which is not a food");
            } else if (food / 1000 > std::max(row->Level(), animal)) {
                // The limit is the larger of the two numbers: a row of animal 3 with Level 5 may
                // ask for 5601 but not for 6601.
                Problem(where, "asks for the food of island " + std::to_string(food / 1000) + " before it can be freed");
            }
            if (count <= 0) Problem(where, "asks for no " + std::to_string(food));
        }
        if (!any) Problem(where, "asks for nothing");
        const int rewards[3][2] = {{row->Reward1(), row->Reward1_Num()}, {row->Reward2(), row->Reward2_Num()}, {row->Reward3(), row->Reward3_Num()}};
        for (const auto& [reward, count] : rewards) {
            if (reward <= 0) continue;
            // Ids up to 10 stand for wallet kinds and not for Box rows, so they must not reach
            // NeedBox.
            if (reward <= 10) {
                Problem(where, "reward " + std::to_string(reward) + " is a wallet kind; an animal hands out pieces");
            } else {
                NeedBox(reward, where);
            }
            if (count <= 0) Problem(where, "reward " + std::to_string(reward) + " of count 0");
        }
        if (row->Time() <= 0) Problem(where, "eats in no time");
    }
    for (int animal = 1; animal <= GameConstant::AnimalNum; ++animal) {
        // Animal 4 with rows at Level 5 and 6 has a lowest Level of 5, above 4, and is reported; a
        // row at Level 4 or less would do.
        if (!easiest.contains(animal) || easiest[animal] > animal) {
            Problem("Order", "animal " + std::to_string(animal) + " has no order it can be given once freed");
        }
    }
}

// Checks that each witch stage has a usable row and that the dialogue ids built from fixed
// formulas exist, then follows every Talk row's own links.
void DataCheck::CheckWitchesAndTalks() {
    const auto* talks = Table<DRTalk>("Talk");
    const auto* witches = Table<DRWitch>("Witch");
    // Both tables are needed below, so nothing is tested when either one cannot be had.
    if (!talks || !witches) return;
    auto needTalk = [&](int id, const std::string& where) {
        if (!talks->GetDataRow(id)) Problem(where, "dialogue " + std::to_string(id) + " has no Talk row");
    };
    for (int stage = 1; stage <= 35; ++stage) {
        const auto* row = witches->GetDataRow(stage);
        if (!row) {
            Problem("Witch", "no witch for stage " + std::to_string(stage));
            continue;
        }
        if (row->Hp() <= 0) Problem(Where("Witch", stage), "has no hit points");
        // A TalkStart of 0 or less means that the witch has no opening dialogue.
        if (row->TalkStart() > 0) needTalk(row->TalkStart(), Where("Witch", stage));
    }
    // The first witch falls to the tutorial's single level-1 magic ball.
    if (const auto* first = witches->GetDataRow(1); first && first->Hp() > GameConstant::AttackDamage[0]) {
        Problem("Witch 1", "the tutorial's magic ball cannot beat her");
    }
    // A missing first row is skipped here because the stage loop has already reported it.
    if (const auto* first = witches->GetDataRow(1); first && first->TalkStart() > 0) {
        Problem("Witch 1", "a dialogue would cover the tutorial");
    }
    for (int id = 1000000; id <= 1000016; ++id) needTalk(id, "the tutorial");
    // Palace 1 is named apart from the loop, which starts at island 2 for palaces so that this
    // dialogue is not reported twice.
    needTalk(10000, "the first palace");
    for (int island = 1; island <= GameConstant::AnimalNum; ++island) {
        // Freeing animal 3 needs dialogue 300, and building palace 3 needs dialogue 30000.
        needTalk(island * 100, "freeing animal " + std::to_string(island));
        if (island > 1) needTalk(island * 10000, "building palace " + std::to_string(island));
    }
    // Level 1 gives dialogue 2001011 and level 102 gives 2102011.
    for (int explore : {1, 101, 102}) needTalk(explore * 1000 + 2000011, "explore level " + std::to_string(explore));
    for (const auto* row : talks->GetAllDataRows()) {
        const std::string where = Where("Talk", row->Id());
        if (row->Next() > 0) needTalk(row->Next(), where);
        // Roles 1 and 2 are speakers of their own; any other number is taken as the box id of the
        // piece that speaks.
        if (row->Role() != 1 && row->Role() != 2) NeedBox(row->Role(), where);
        NeedKey(row->English(), where);
        int steps = 0;
        // Follows Next until a row has none or the next row is missing, which needTalk reports at
        // the row that points to it.
        for (const auto* cur = row; cur && cur->Next() > 0; cur = talks->GetDataRow(cur->Next())) {
            // A dialogue that leads back to itself would keep this loop running for ever, so it
            // gives up after 100 steps. Each row leading into such a ring is reported by itself.
            if (++steps > 100) {
                Problem(where, "its dialogue never ends");
                break;
            }
        }
    }
}

// Checks three tables that pay out as the player advances; a table that cannot be had is passed
// over without a message.
void DataCheck::CheckProgressTables() {
    if (const auto* levels = Table<DRLevel>("Level")) {
        // Starting at 0 makes level 1 need at least 1 experience.
        int last = 0;
        for (int level = 1; level <= GameConstant::MaxLevel; ++level) {
            const auto* row = levels->GetDataRow(level);
            if (!row) {
                Problem("Level", "no row for level " + std::to_string(level));
                continue;
            }
            if (row->Exp() <= last) Problem(Where("Level", level), "needs no more experience than the level before");
            if (row->RewardType() < 1 || row->RewardType() > 3) Problem(Where("Level", level), "pays an unknown reward kind");
            // A missing level leaves this value alone, so the next row is compared with the last
            // one that exists.
            last = row->Exp();
        }
    }
    if (const auto* castles = Table<DRCastle>("Castle")) {
        for (int island = 1; island <= GameConstant::AnimalNum; ++island) {
            // Each palace needs four rows, from no stars to three: palace 2 uses 200 to 203.
            for (int star = 0; star <= 3; ++star) {
                const int id = island * 100 + star;
                const auto* row = castles->GetDataRow(id);
                if (!row) {
                    Problem("Castle", "no row for palace " + std::to_string(island) + " at " + std::to_string(star) + " stars");
                    continue;
                }
                if (row->Xp() <= 0 || row->CoolTime() <= 0) Problem(Where("Castle", id), "needs a positive Xp and CoolTime");
                const auto* plant = Box(row->Plant());
                // Covers both an id without a Box row and a piece of another kind.
                if (!plant || plant->Type() != kPlant) Problem(Where("Castle", id), "gives " + std::to_string(row->Plant()) + ", which is no plant");
            }
        }
    }
    if (const auto* signs = Table<DRSign>("Sign")) {
        if (signs->Count() == 0) Problem("Sign", "the calendar has no days");
        for (const auto* row : signs->GetAllDataRows()) {
            for (int at = 0; at < row->RewardCount(); ++at) {
                const int reward = row->GetRewardAt(at);
                // Above 10 a reward is a box id, and 1 to 3 are the wallet kinds; 4 to 10 are
                // neither and are reported.
                if (reward > 10) {
                    NeedBox(reward, Where("Sign", row->Id()));
                } else if (reward > 3) {
                    Problem(Where("Sign", row->Id()), "pays the unknown wallet kind " + std::to_string(reward));
                }
            }
        }
    }
}

// Checks for runs of row ids first, then follows the scenes to their music and looks for empty
// texts in the forms.
void DataCheck::CheckFrameTables() {
    // Both ends of the range are included, so the call for UIForm asks for 63 rows.
    auto needRows = [&](const std::string& name, int first, int last) {
        auto it = tables.find(name);
        // A table that was not loaded is passed over here, which avoids one message for every id
        // in the range.
        if (it == tables.end()) return;
        for (int id = first; id <= last; ++id) {
            if (!it->second->HasDataRow(id)) Problem(name, "no row " + std::to_string(id));
        }
    };
    needRows("UIForm", 100, 162);
    needRows("Sound", 1000, 1022);
    needRows("UISound", 1000, 1014);
    needRows("Scene", 1, 6);
    // Entity is asked for in two ranges because row 8 is not required.
    needRows("Entity", 1, 7);
    needRows("Entity", 9, 27);
    const auto* scenes = Table<DRScene>("Scene");
    const auto* music = Table<DRMusic>("Music");
    if (scenes && music) {
        for (const auto* row : scenes->GetAllDataRows()) {
            if (!music->GetDataRow(row->BgMusicId())) Problem(Where("Scene", row->Id()), "plays music with no Music row");
        }
        if (!music->GetDataRow(1)) Problem("Music", "no row 1, which the tutorial plays");
    }
    if (const auto* forms = Table<DRUIForm>("UIForm")) {
        for (const auto* row : forms->GetAllDataRows()) {
            if (row->AssetName().empty() || row->UIGroupName().empty()) Problem(Where("UIForm", row->Id()), "needs an asset and a group");
        }
    }
}

// Checks box ids that stand in constants or in other tables, where the walks over the Box table
// would not notice that one is missing.
void DataCheck::CheckReferences() {
    for (int id : GameConstant::DailyRewards) NeedBox(id, "the daily chests");
    for (int id : GameConstant::WeeklyRewards) NeedBox(id, "the weekly chests");
    for (const auto& [levelKey, pair] : GameConstant::LevelGiftReward()) {
        // x and width are separate rewards of one entry, each tested by itself; values up to 10
        // are not box ids and are left out.
        if (pair.x > 10) NeedBox(static_cast<int>(pair.x), "the growth gift");
        if (pair.width > 10) NeedBox(static_cast<int>(pair.width), "the growth gift");
    }
    for (const auto& pair : GameConstant::TwoGifts()) {
        if (pair.x > 10) NeedBox(static_cast<int>(pair.x), "the pack chain");
        if (pair.width > 10) NeedBox(static_cast<int>(pair.width), "the pack chain");
    }
    // Pieces the tutorial, the witch's arrows and the chests name outright.
    for (int id : {1501, 1502, 1201, 1202, 1203, 1204, 1401, 1101, 1601, 1302, 1701, 2501, 2502, 23001, 21003,
                   20001, 22001, 22003, 21001, 21002, 90101, 90102, 90103}) {
        NeedBox(id, "a piece the game names");
    }
    // Only asks that the row exists; CheckProgressTables also tests that it is a plant, but just
    // for the palace ids it expects.
    if (const auto* castles = Table<DRCastle>("Castle")) {
        for (const auto* row : castles->GetAllDataRows()) NeedBox(row->Plant(), Where("Castle", row->Id()));
    }
}

}  // namespace Mossvale
