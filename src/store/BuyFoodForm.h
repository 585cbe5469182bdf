// The missing-food offer (form 119), opened by an order's start button with
// the foods the stock lacks (one to three): their cells and a price of 3
// diamonds a unit, paid in diamonds or with one advert. The foods go into
// the stock; the order itself waits for its start button again.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "frame/kits/UGuiForm.h"
#include "frame/player/FoodInfo.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class OrderFood;

class BuyFoodForm : public UGuiForm {
public:
    static constexpr int FoodSpend = 10;
    static constexpr int AddFoodOffer = 6;
    static constexpr int MaxFoods = 3;

    // Where the cells stand for one, two and three foods.
    static std::vector<Engine::Vec2> CellPositions(int count);

    void OnInit(const std::any& userData) override;
    // Opened with the missing foods as a std::vector<FoodAttr>.
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }

    void BuyBtnClick();
    void AdsBtnClick();
    void CloseBtnClick();

    int Diamond() const { return diamond; }
    const std::vector<FoodAttr>& Needs() const { return needs; }
    std::string DiamondShown() const;
    const std::vector<OrderFood*>& Cells() const { return OrderFoods; }

private:
    static void GetFoods(const std::vector<FoodAttr>& foods);
    // Counts the openings, so a late advert pays only the opening that asked.
    int opening = 0;

    Engine::Text* DiamondText = nullptr;
    std::vector<OrderFood*> OrderFoods;
    Engine::GameObject* AdsBtnObj = nullptr;
    std::int32_t diamond = 0;
    std::vector<FoodAttr> needs;
};

}  // namespace Mossvale
