/*
 * Keeps the collection book's saved lists and walks each entry from hidden to reward taken. Init
 * fills or extends the record first, then cuts every flat list into spans, then counts entries in
 * state 2; the spans depend on the list sizes, so this order matters. Unlock and GetReward
 * afterwards change entries in place through pointers from Chain, keep RewardNums in step with the
 * states, fire the red dot events and save. CurMaxBuild only reads, combining the unlocked
 * buildings, the board and the book to choose one building id.
 */
#include "progression/ObjectManager.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/Log.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "progression/BadgeManager.h"
#include "progression/BadgeType.h"
#include "progression/ObjectTipEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int Islands = GameConstant::AnimalNum;

// Islands count from 1 and the table from 0, so callers must pass 1 to Islands; nothing here
// checks the range.
int KeyLevels(int island) { return GameConstant::KeyMaxLevel[static_cast<size_t>(island - 1)]; }
int BuildEntries(int island) { return GameConstant::BuildMaxLevel[static_cast<size_t>(island - 1)]; }

void Append(std::vector<ObjectAttr>& list, const std::vector<int>& ids) {
    for (int id : ids) list.push_back(ObjectAttr{id, 0});
}

}  // namespace

// The registry pointers are copied at this call, so a manager registered later is not picked up. A
// link that is still null simply turns off the events, the badge count or CurMaxBuild.
void ObjectManager::SetLinks(Links value) {
    links = value;
    if (!links.events) links.events = TovFramework::Game::Event;
    if (!links.badges) links.badges = Mossvale::BadgeManager;
    if (!links.board) links.board = Mossvale::MapManager;
}

// Hands out the live record, so writes through the reference change the book at once;
// SaveObjectInfo must still follow.
ObjectInfo& ObjectManager::Record() const { return UserInfo::CurObjectInfo(); }

// Any number outside the first four cases lands in Resources, which is why callers check the
// category range beforehand.
std::vector<ObjectAttr>& ObjectManager::List(ObjectInfo& info, int category) {
    switch (category) {
        case Animals: return info.Animals;
        case Builds: return info.Builds;
        case Plants: return info.Plants;
        case Moneys: return info.Moneys;
        default: return info.Resources;
    }
}

// An id is island * 1000 plus a group offset plus the level, so island 2 has keys from 2501, its
// animal 2101, buildings from 2301, its palace 2701, plants 2201 to 2204, food 2601 and resources
// 2401 to 2403. The special piece goes last in its list; CurMaxBuild relies on that for the
// palace.
ObjectManager::IslandEntries ObjectManager::IslandIds(int island) {
    IslandEntries ids;
    const int base = island * 1000;
    for (int level = 1; level <= KeyLevels(island); ++level) ids.animals.push_back(base + 500 + level);
    ids.animals.push_back(base + 101);
    // Stops one short because BuildEntries already counts the palace, whereas KeyLevels does not
    // count the animal.
    for (int level = 1; level < BuildEntries(island); ++level) ids.builds.push_back(base + 300 + level);
    ids.builds.push_back(base + 701);
    for (int level = 1; level < PlantChain; ++level) ids.plants.push_back(base + 200 + level);
    ids.plants.push_back(base + 601);
    for (int level = 1; level <= ResChain; ++level) ids.resources.push_back(base + 400 + level);
    return ids;
}

// A running total that InitData compares with the saved list: with 10 and 12 key levels on the
// first two islands, one island gives 11 and two give 24. Larger arguments are capped at Islands.
int ObjectManager::AnimalEntries(int islands) {
    int count = 0;
    for (int island = 1; island <= std::min(islands, Islands); ++island) count += KeyLevels(island) + 1;
    return count;
}

// ---- Start-up ----

void ObjectManager::Init() {
    InitData();
    // Counters start from zero here and CutChains clears its spans, so running Init again does not
    // count twice.
    RewardNums.fill(0);
    CutChains();
    ObjectInfo& info = Record();
    for (int category = 0; category < CategoryNum; ++category) {
        for (const ObjectAttr& entry : List(info, category)) {
            if (entry.State == 2) ++RewardNums[static_cast<size_t>(category)];
        }
    }
}

// Adds to the list ends only, leaving earlier entries and their states alone. Money rows belong to
// no island and are filled just once, in InitData.
void ObjectManager::AppendIslands(int from) {
    ObjectInfo& info = Record();
    for (int island = from; island <= Islands; ++island) {
        const IslandEntries ids = IslandIds(island);
        Append(info.Animals, ids.animals);
        Append(info.Builds, ids.builds);
        Append(info.Plants, ids.plants);
        Append(info.Resources, ids.resources);
    }
}

// The length of the animal list alone tells how many islands the book covers; the other lists are
// taken to match it.
void ObjectManager::InitData() {
    ObjectInfo& info = Record();
    const int count = static_cast<int>(info.Animals.size());
    if (count == 0) {
        // An empty animal list resets the whole record, so leftovers in the other lists cannot end
        // up in front of the new entries.
        info = ObjectInfo{};
        AppendIslands(1);
        for (size_t row = 0; row < MoneyRows.size(); ++row) {
            const int kind = FirstMoneyKind + static_cast<int>(row);
            for (int level = 1; level <= MoneyRows[row]; ++level) info.Moneys.push_back({kind * 1000 + level, 0});
        }
        UserInfo::SaveObjectInfo();
        return;
    }
    if (count == AnimalEntries(Islands)) return;
    // A book from a version with fewer islands gains the missing ones, from
    // the first it lacks; a count that is no whole number of islands is
    // damage that appending could only make worse.
    for (int islands = 1; islands < Islands; ++islands) {
        if (count != AnimalEntries(islands)) continue;
        Engine::Log::Info("Collection book of " + std::to_string(islands) + " islands gains islands " +
                          std::to_string(islands + 1) + " to " + std::to_string(Islands));
        AppendIslands(islands + 1);
        UserInfo::SaveObjectInfo();
        return;
    }
    Engine::Log::Warning("Collection book holds " + std::to_string(count) +
                         " animal entries, no whole number of islands; it is left as it is");
}

void ObjectManager::CutChains() {
    ObjectInfo& info = Record();
    for (auto& rows : chains) rows.clear();
    std::array<size_t, CategoryNum> offsets{};
    // Takes the next `wanted` entries of a list and moves its offset on. A list that is too short
    // yields a shorter or empty span, so row numbers still match islands and no span passes the
    // end.
    auto cut = [&](int category, size_t wanted) {
        const size_t size = List(info, category).size();
        size_t& start = offsets[static_cast<size_t>(category)];
        const size_t begin = std::min(start, size);
        const size_t count = std::min(wanted, size - begin);
        chains[static_cast<size_t>(category)].push_back({begin, count});
        start = begin + count;
    };
    for (int island = 1; island <= Islands; ++island) {
        cut(Animals, static_cast<size_t>(KeyLevels(island) + 1));
        cut(Builds, static_cast<size_t>(BuildEntries(island)));
        cut(Plants, PlantChain);
        cut(Resources, ResChain);
    }
    // Rows of 7, 7 and 5 give spans starting at 0, 7 and 14. UnlockMoney turns kind 22 into row 2,
    // whose third entry has id 22003.
    for (int entries : MoneyRows) cut(Moneys, static_cast<size_t>(entries));
}

// ---- The book's chains ----

int ObjectManager::ChainCount(int category) const {
    if (category < 0 || category >= CategoryNum) return 0;
    return static_cast<int>(chains[static_cast<size_t>(category)].size());
}

// The pointers aim into the record's vectors, so anything that grows or replaces those lists makes
// them dangle.
std::vector<ObjectAttr*> ObjectManager::Chain(int category, int row) const {
    std::vector<ObjectAttr*> entries;
    if (row < 1 || row > ChainCount(category)) return entries;
    const Span span = chains[static_cast<size_t>(category)][static_cast<size_t>(row - 1)];
    std::vector<ObjectAttr>& list = List(Record(), category);
    for (size_t j = span.start; j < span.start + span.count && j < list.size(); ++j) entries.push_back(&list[j]);
    return entries;
}

ObjectAttr* ObjectManager::Find(int category, int id) const {
    if (category < 0 || category >= CategoryNum) return nullptr;
    for (ObjectAttr& entry : List(Record(), category)) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

// ---- Discovery and rewards ----

void ObjectManager::FireTip(bool show) {
    if (links.events) links.events->Fire(this, TipChangeEventArgs::Create(*links.events, TipIndex, show));
}

void ObjectManager::FireTabTip(int category, bool show) {
    if (links.events) links.events->Fire(this, ObjectTipEventArgs::Create(*links.events, category, show));
}

// Row and index both count from 1, and values outside the book are ignored. A hidden entry may
// jump straight to state 2 without having been visible.
void ObjectManager::Unlock(int category, int row, int index) {
    const std::vector<ObjectAttr*> chain = Chain(category, row);
    if (index < 1 || index > static_cast<int>(chain.size())) return;
    ObjectAttr& entry = *chain[static_cast<size_t>(index - 1)];
    // States 2 and 3 stop here, so finding the same piece again neither adds a reward nor counts
    // for the badge.
    if (entry.State > 1) return;
    entry.State = 2;
    ++RewardNums[static_cast<size_t>(category)];
    if (links.badges) links.badges->BadgeDone(static_cast<int>(BadgeType::Object), 1);
    FireTip(true);
    // Index counts from 1, so as a subscript it already points to the following entry. Only a
    // hidden one is raised to visible; a later state must not be lowered.
    if (index < static_cast<int>(chain.size()) && chain[static_cast<size_t>(index)]->State == 0) {
        chain[static_cast<size_t>(index)]->State = 1;
    }
    UserInfo::SaveObjectInfo();
}

// Changes state and counters only; the gold is not paid here, so the caller has to act on a true
// result.
bool ObjectManager::GetReward(ObjectAttr& entry, int category) {
    if (category < 0 || category >= CategoryNum || entry.State != 2) return false;
    entry.State = 3;
    int& waiting = RewardNums[static_cast<size_t>(category)];
    --waiting;
    if (waiting < 1) {
        waiting = 0;
        // The tab's dot goes out with its last waiting reward, the main screen's dot only when no
        // category has any left.
        FireTabTip(category, false);
        if (!HasReward()) FireTip(false);
    }
    UserInfo::SaveObjectInfo();
    return true;
}

bool ObjectManager::HasReward() const {
    return std::any_of(RewardNums.begin(), RewardNums.end(), [](int n) { return n > 0; });
}

// Looks at the lowest island whose number is not in UnlockBuild. The result is 0 when every island
// is built, or when that island's palace is absent from the board or under cloud.
int ObjectManager::CurMaxBuild() const {
    const std::vector<int>& built = UserInfo::CurMapInfo().UnlockBuild;
    int island = 0;
    for (int i = 1; i <= Islands && island == 0; ++i) {
        if (std::find(built.begin(), built.end(), i) == built.end()) island = i;
    }
    if (island == 0 || !links.board) return 0;
    const BoxEntity* palace = links.board->GetGrayPalace(island * 1000 + 701);
    if (!palace || !palace->Data() || palace->Data()->Cloud()) return 0;
    const std::vector<ObjectAttr*> chain = Chain(Builds, island);
    if (chain.empty()) return 0;
    // The last entry is the palace.
    for (size_t j = chain.size() - 1; j-- > 0;) {
        if (chain[j]->State == 2 || chain[j]->State == 3) return chain[j]->Id;
    }
    return chain.front()->Id;
}

}  // namespace Mossvale
