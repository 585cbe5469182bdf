// The shop's resources page: four chests (the second the free one), two
// buildings of the island being built, two keys of the next caged animal
// and two buildings of the first built island whose palace is not fully
// starred. Refilled each time it is shown; hidden cells leave no gap.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "store/shop/ShopItemType.h"
#include "tov/core/EventPool.h"
#include "tov/ui/UITabContext.h"

namespace Engine {
class RectTransform;
}

namespace Mossvale {

class CountDown;
class ShopItem;

class ShopResContext : public TovFramework::UITabContext {
public:
    // Price of building level 0 to 6: gold for 1 to 5, diamonds for 6.
    static constexpr std::array<int, 7> BuildPrices = {0, 10, 30, 90, 270, 810, 180};
    // The chests 20001 to 20004; the second is the free chest.
    static constexpr std::array<int, 4> BoxPrices = {60, 130, 300, 90};
    static constexpr int FirstBox = 20001;
    static constexpr int FreeBox = 20002;
    static constexpr int KeyGold = 50, KeyDiamond = 13;
    // A palace with more stars than this offers nothing.
    static constexpr int MaxOfferStars = 2;

    // One offered building: its id, price and how it is paid.
    struct Offer {
        int id = 0;
        int price = 0;
        ShopItemType type = ShopItemType::Gold;
        bool operator==(const Offer&) const = default;
    };
    // The two consecutive levels of `top`'s chain the building cells offer.
    static std::array<Offer, 2> BuildOffers(int top);
    // The top building a palace's island offers from: one below its chain's highest level.
    static int PalaceTop(int island);
    // The first island of `built` whose palace has at most two stars, 0 when none.
    static int PalaceIsland(const std::vector<int>& built, const std::function<int(int)>& starOf);

    void Show() override;
    void Open() override;
    void Close() override;

    int MaxBuild() const { return maxBuild; }
    const std::vector<ShopItem*>& BoxItems() const { return boxItems; }
    const std::vector<ShopItem*>& BuildItems() const { return buildItems; }
    const std::vector<ShopItem*>& KeyItems() const { return keyItems; }
    const std::vector<ShopItem*>& StarBuildItems() const { return starBuildItems; }

protected:
    void Awake() override;

private:
    void Bind();
    void ShowBoxes();
    void ShowBuilds();
    void ShowKeys();
    void ShowStarBuilds();
    void ShowFreeBox();
    void TakeFreeBox();
    // Stops the free chest cell following the countdown it follows.
    void LeaveCountDown();
    static void ShowOffers(const std::vector<ShopItem*>& cells, int top, int firstEvent);
    static void SetShown(const std::vector<ShopItem*>& cells, bool shown);

    std::vector<ShopItem*> boxItems, buildItems, keyItems, starBuildItems;
    Engine::RectTransform* content = nullptr;
    int maxBuild = 0;
    CountDown* followed = nullptr;  // the free chest's countdown the cell's time follows
    TovFramework::EventSubscription freeBoxSub = 0;
    bool bound = false;
};

}  // namespace Mossvale
