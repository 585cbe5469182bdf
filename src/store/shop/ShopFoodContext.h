// The shop's food page: for each freed animal its island's food for gold
// and its island's item for diamonds, three cells a row; the rest hidden.
#pragma once
#include <vector>

#include "tov/ui/UITabContext.h"

namespace Engine {
class RectTransform;
}

namespace Mossvale {

class ShopItem;

class ShopFoodContext : public TovFramework::UITabContext {
public:
    static constexpr int FirstFood = 1601, FirstItem = 1203, IslandStep = 1000;
    static constexpr int FoodGold = 25, ItemDiamond = 15;
    static constexpr int CellNum = 22;  // two per animal

    // The content's height for `freed` animals: (a + 1) x 254 + a x 15, a = (2n - 1) / 3.
    static float ContentHeight(int freed);

    void Show() override;

    const std::vector<ShopItem*>& FoodItems() const { return foodItems; }
    Engine::RectTransform* ContextRect() const { return contextRect; }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::RectTransform* contextRect = nullptr;
    std::vector<ShopItem*> foodItems;
    bool bound = false;
};

}  // namespace Mossvale
