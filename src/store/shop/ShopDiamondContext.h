// The diamond page of every shop: the six diamond products at the store's
// localised price (empty while the store offers none).
#pragma once
#include <vector>

#include "tov/ui/UITabContext.h"

namespace Mossvale {

class ShopItem;

class ShopDiamondContext : public TovFramework::UITabContext {
public:
    void Show() override;
    const std::vector<ShopItem*>& DiamondItems() const { return diamondItems; }

protected:
    void Awake() override;

private:
    void Bind();

    std::vector<ShopItem*> diamondItems;
    bool bound = false;
};

}  // namespace Mossvale
