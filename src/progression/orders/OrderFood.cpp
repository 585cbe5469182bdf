/*
 * Shows one food of the stock: Init binds the cell to a food and draws it whole, while ChangeNum
 * redraws only the number when the stock changes.
 */
#include "progression/orders/OrderFood.h"

#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/orders/OrderPictures.h"

namespace Mossvale {

void OrderFood::Awake() {
    FoodIcon = WuiParts::Get<Engine::Image>(GetGameObject(), "FoodIcon");
    FoodNum = WuiParts::Get<Engine::Text>(GetGameObject(), "FoodNum");
}

// The id is kept even if the picture or number part is missing, so FoodId() stays right.
void OrderFood::Init(const FoodAttr& food) {
    foodId = food.Id;
    if (FoodIcon) FoodIcon->SetSprite(OrderPictures::Pic(food.Id));
    ChangeNum(food.Num);
}

void OrderFood::ChangeNum(int num) {
    if (FoodNum) FoodNum->SetText(std::to_string(num));
}

std::string OrderFood::NumShown() const { return FoodNum ? FoodNum->GetText() : std::string(); }
std::string OrderFood::IconShown() const { return FoodIcon ? FoodIcon->Sprite() : std::string(); }

}  // namespace Mossvale
