// The collection book: an entry for every kind of piece of the main island,
// in chains per island (keys and animal, buildings and palace, plants and
// food, resources) and three money and attack rows. An entry shows once the
// one before it is discovered, is discovered when such a piece first becomes
// available on the board (counting for the Object badge and raising red dot
// 2), and pays 10 gold once from the book. "UserInfo.ObjectInfo" is written
// at every change.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/IObjectManager.h"
#include "progression/ObjectInfo.h"

namespace TovFramework {
class EventPool;
}

namespace Mossvale {

class IBadgeManager;
class MapManager;

class ObjectManager : public Engine::Component, public IObjectManager {
public:
    // Categories: the book's tabs, the reward counters and the record's lists.
    enum Category : int { Animals = 0, Builds = 1, Plants = 2, Moneys = 3, Resources = 4 };
    static constexpr int CategoryNum = 5;
    static constexpr int TipIndex = 2;     // the book's red dot on the main screen
    static constexpr int RewardGold = 10;  // paid once per discovered entry
    static constexpr int PlantChain = 5;   // four plants and the food
    static constexpr int ResChain = 3;
    // The money and attack rows: kinds 21, 22 and 23.
    static constexpr std::array<int, 3> MoneyRows = {7, 7, 5};
    static constexpr int FirstMoneyKind = 21;

    // An empty link is taken from the registry.
    struct Links {
        TovFramework::EventPool* events = nullptr;
        IBadgeManager* badges = nullptr;
        MapManager* board = nullptr;  // the grey palaces, for the shop's building
    };
    void SetLinks(Links value);

    // Start-up, after the save store has loaded: the catalogue filled or
    // repaired, the chains cut out, the waiting rewards counted.
    void Init();

    // Discoveries.
    void UnlockAnimal(int anim, int index) override { Unlock(Animals, anim, index); }
    void UnlockBuild(int anim, int index) override { Unlock(Builds, anim, index); }
    void UnlockPlant(int anim, int index) override { Unlock(Plants, anim, index); }
    void UnlockRes(int anim, int index) override { Unlock(Resources, anim, index); }
    void UnlockMoney(int kind, int index) override { Unlock(Moneys, kind - FirstMoneyKind + 1, index); }

    // The book's reward button: marks a waiting reward taken. False, with
    // nothing changed, for an entry whose reward is not waiting.
    bool GetReward(ObjectAttr& entry, int category);
    int CurMaxBuild() const override;

    bool HasReward() const;
    const std::array<int, CategoryNum>& RewardNumList() const { return RewardNums; }

    // The chain of island (or money row) `row`, from 1, of a category: the
    // record's entries in order; empty outside the book. The entries stay
    // valid until the record is loaded again.
    std::vector<ObjectAttr*> Chain(int category, int row) const;
    int ChainCount(int category) const;
    // The entry of a category with that box id, or none.
    ObjectAttr* Find(int category, int id) const;

    // The entries of one island, in the order of the record's lists.
    struct IslandEntries {
        std::vector<int> animals, builds, plants, resources;
    };
    static IslandEntries IslandIds(int island);
    // How many animal entries islands 1 .. n hold.
    static int AnimalEntries(int islands);

private:
    struct Span {
        size_t start = 0;
        size_t count = 0;
    };
    static std::vector<ObjectAttr>& List(ObjectInfo& info, int category);
    ObjectInfo& Record() const;
    void InitData();
    void AppendIslands(int from);
    void CutChains();
    void Unlock(int category, int row, int index);
    void FireTip(bool show);
    void FireTabTip(int category, bool show);

    Links links;
    // By category, the chains in row order (islands, or the money rows).
    std::array<std::vector<Span>, CategoryNum> chains;
    std::array<int, CategoryNum> RewardNums{};
};

}  // namespace Mossvale
