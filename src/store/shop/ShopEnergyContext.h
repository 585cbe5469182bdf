// The shop's energy page: 80 energy for gold at the day's price, 50 free
// energy three times a day, and 60 energy for a rewarded advert three
// times a day, with room above the cells for the energy pack's card while
// a pack is on offer. The explore shop's energy page derives from it and
// decides the pack card itself (SetGift).
#pragma once
#include <array>
#include <vector>

#include "tov/core/EventPool.h"
#include "tov/ui/UITabContext.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Mossvale {

class CountDown;
class ShopItem;

class ShopEnergyContext : public TovFramework::UITabContext {
public:
    // The gold price of 80 energy by the energy bought with gold today.
    static constexpr std::array<int, 9> EnergyPrice = {300, 300, 300, 400, 500, 600, 700, 800, 900};
    static constexpr int GoldEnergy = 80, FreeEnergy = 50, AdsEnergy = 60;
    static constexpr int FreeTimes = 3;
    static constexpr int AdsTimes = 3;

    static int PriceOf(int boughtToday);

    void Show() override;
    void Hide() override;
    void Open() override;
    void Close() override;
    virtual void SetGift();

    ShopItem* TimeEnergyItem() const { return timeEnergyItem; }
    ShopItem* FreeEnergyItem() const { return freeEnergyItem; }
    ShopItem* AdsEnergyItem() const { return adsEnergyItem; }
    Engine::RectTransform* Rect() const { return rect; }

protected:
    void Awake() override;
    // Places the cell area below a pack card (true) or over the whole page.
    void PlaceCells(bool withGift);
    std::vector<Engine::GameObject*> GiftObjs;

private:
    void Bind();
    void ShowTimeEnergy();
    void ShowFreeEnergy();
    void ShowAdsEnergy();
    void LeaveCountDown();

    ShopItem* timeEnergyItem = nullptr;
    ShopItem* freeEnergyItem = nullptr;
    ShopItem* adsEnergyItem = nullptr;
    Engine::RectTransform* rect = nullptr;
    CountDown* followed = nullptr;  // the free energy's countdown the free cell's time follows
    TovFramework::EventSubscription freeEnergySub = 0;
    bool bound = false;
};

}  // namespace Mossvale
