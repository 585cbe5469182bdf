/*
 * Fills the food page from how many animals the current map has unlocked. Cells are found by name
 * once, kept in a list, and on each Show sized, switched on or off and filled in pairs. Show binds
 * as well as Awake, so either may come first.
 */
#include "store/shop/ShopFoodContext.h"

#include <string>

#include "board/grid/MapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/UserInfo.h"
#include "store/shop/ShopCells.h"
#include "store/shop/ShopItem.h"

namespace Mossvale {

namespace {

constexpr int FoodEvent = 6, ItemEvent = 3;

}  // namespace

// `a` is the number of rows beyond the first. One freed animal has 2 cells: a = 1 / 3 = 0, height
// 254. Two have 4: a = 3 / 3 = 1, height 2 x 254 + 15 = 523.
float ShopFoodContext::ContentHeight(int freed) {
    const int a = (2 * freed - 1) / 3;  // toward zero: none freed is one row
    return (a + 1) * ShopCells::CellHeight + a * ShopCells::RowGap;
}

void ShopFoodContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopFoodContext::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    Engine::GameObject* content = root.Find("Scroll/Content");
    if (!content) return;
    contextRect = &Engine::RectTransform::Of(*content);
    for (int i = 0; i < CellNum; ++i) {
        Engine::GameObject* cell = content->Find("Food" + std::to_string(i));
        if (ShopItem* item = cell ? cell->GetComponent<ShopItem>() : nullptr) foodItems.push_back(item);
    }
}

void ShopFoodContext::Show() {
    UITabContext::Show();
    Bind();
    const int freed = UserInfo::CurMapInfo().UnlockAnim;
    if (contextRect) contextRect->SetSizeDelta({contextRect->SizeDelta().x, ContentHeight(freed)});
    for (std::size_t i = 0; i < foodItems.size(); ++i) {
        ShopItem* cell = foodItems[i];
        // Cells 4 and 5 both give k = 2: food 3601 for gold and item 3203 for diamonds, shown once
        // three animals are freed.
        const int k = static_cast<int>(i / 2);
        const bool shown = k < freed;
        cell->GetGameObject().SetActive(shown);
        if (!shown) continue;
        if (i % 2 == 0) {
            cell->Init(ShopItemType::Gold, FirstFood + IslandStep * k, FoodGold, ShopItemIndex::Food, FoodEvent);
        } else {
            cell->Init(ShopItemType::Diamond, FirstItem + IslandStep * k, ItemDiamond, ShopItemIndex::Food, ItemEvent);
        }
    }
    ShopCells::Arrange(foodItems);
}

}  // namespace Mossvale
