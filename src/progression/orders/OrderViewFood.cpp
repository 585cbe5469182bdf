/*
 * Shows one needed food as an icon and "stock/need", coloured by whether the stock suffices, and
 * throws the icon at a given position on JumpTo. Init puts back what JumpTo moved and hid, so a
 * cell can be reused.
 */
#include "progression/orders/OrderViewFood.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/orders/OrderPictures.h"

namespace Mossvale {

namespace {

// Enough in store reads green, short reads red.
constexpr Engine::Color Enough{0.22f, 0.55f, 0.16f, 1};
constexpr Engine::Color Lacking{0.78f, 0.16f, 0.12f, 1};

}  // namespace

void OrderViewFood::Awake() {
    FoodIcon = WuiParts::Get<Engine::Image>(GetGameObject(), "FoodIcon");
    NumText = WuiParts::Get<Engine::Text>(GetGameObject(), "NumText");
}

void OrderViewFood::Init(const FoodAttr& stock, int need) {
    // Equal counts suffice: 3/3 reads green, 2/3 reads red.
    shortOf = stock.Num < need;
    if (FoodIcon) {
        // A jump still running would go on moving the icon after it has been put back, so it is
        // killed first.
        Engine::Tweens::Kill(FoodIcon->GetTransform());
        FoodIcon->GetTransform().SetLocalPosition({0, 0, 0});
        FoodIcon->GetGameObject().SetActive(true);
        FoodIcon->SetSprite(OrderPictures::Pic(stock.Id));
    }
    if (NumText) {
        NumText->SetText(std::to_string(stock.Num) + "/" + std::to_string(need));
        NumText->SetColor(shortOf ? Lacking : Enough);
    }
}

void OrderViewFood::JumpTo(Engine::Vec3 position) {
    if (!FoodIcon) return;
    Engine::Transform& icon = FoodIcon->GetTransform();
    // A single hop; at its end only the icon object is hidden, and the number text stays.
    Engine::Tweens::Jump(icon, position, JumpPower, 1, JumpSeconds)->OnComplete([object = &FoodIcon->GetGameObject()] {
        object->SetActive(false);
    });
}

std::string OrderViewFood::NumShown() const { return NumText ? NumText->GetText() : std::string(); }
std::string OrderViewFood::IconShown() const { return FoodIcon ? FoodIcon->Sprite() : std::string(); }
bool OrderViewFood::IconVisible() const { return FoodIcon && FoodIcon->GetGameObject().ActiveSelf(); }

}  // namespace Mossvale
