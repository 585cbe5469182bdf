// What the explore procedure, screen and the shared shop cells ask of the
// explore shop: the adventure gift pack's offer and the open window's tab.
// The base offers no pack and has no window.
#pragma once
#include <any>

namespace Mossvale {

class IShopForm;

class IExploreShopManager {
public:
    virtual ~IExploreShopManager() = default;

    // Offers the gift pack when it may be offered; true when it did.
    virtual bool ShowEnergyForm() { return false; }
    // The map's level offers the pack and it is not bought on this map.
    virtual bool ShowGift() const { return false; }
    // The pack record the gift window opens with.
    virtual std::any Gift() const { return {}; }
    // Records the purchase of the pack `id` on the current map.
    virtual void BuyGift(int id) { (void)id; }
    // Shows tab `index` of the open explore shop window.
    virtual void ChangeShopIndex(int index) { (void)index; }
    // The explore shop window while it is open, or none.
    virtual void SetForm(IShopForm* form) { (void)form; }
    virtual void CloseForm() {}
};

}  // namespace Mossvale
