// The gold page of every shop: six amounts of gold for diamonds.
#pragma once
#include <array>
#include <vector>

#include "tov/ui/UITabContext.h"

namespace Mossvale {

class ShopItem;

class ShopGoldContext : public TovFramework::UITabContext {
public:
    static constexpr std::array<int, 6> Nums = {300, 700, 1500, 4000, 9000, 20000};
    static constexpr std::array<int, 6> Prices = {49, 99, 199, 499, 999, 1999};

    void Show() override;
    const std::vector<ShopItem*>& GoldItems() const { return goldItems; }

protected:
    void Awake() override;

private:
    void Bind();

    std::vector<ShopItem*> goldItems;
    bool bound = false;
};

}  // namespace Mossvale
