// The explore shop's side of the explore manager: the adventure gift pack
// sold on event levels, when it may be offered by itself (at most twice a
// run of the game, on a map with two areas open whose level sells it and
// where it is not bought yet), and its purchase kept in the map's record.
#pragma once
#include <any>

#include "explore/IExploreShopManager.h"
#include "store/GiftBagInfo.h"

namespace Mossvale {

class ExploreManager;

class ExploreShopManager final : public IExploreShopManager {
public:
    // The adventure gift pack. The explore levels read neither its hours
    // nor its level: the offer has no time window and no level gate.
    static const GiftBagInfo& GiftInfo();
    // The self-made offers of a run; a third is never made.
    static constexpr int MaxOffers = 2;
    // A map needs this many open areas before the pack offers itself.
    static constexpr int OfferArea = 2;

    explicit ExploreShopManager(ExploreManager& owner) : owner(owner) {}

    // The level sells the pack and the map has not bought it.
    bool ShowGift() const override;
    // Opens the gift window with the pack when it may offer itself, and counts the offer.
    bool ShowEnergyForm() override;
    std::any Gift() const override { return GiftInfo(); }
    // The pack `id` was bought on this map: recorded, stored, and the screens told.
    void BuyGift(int id) override;
    int Offers() const { return showEnergyTime; }
    // Shows page `index` of the open explore shop window; nothing while it is closed.
    void ChangeShopIndex(int index) override;
    void SetForm(IShopForm* form) override { shopForm = form; }
    void CloseForm() override { shopForm = nullptr; }

private:
    ExploreManager& owner;
    int showEnergyTime = 0;
    IShopForm* shopForm = nullptr;
};

}  // namespace Mossvale
