// The advert and store controllers a helper routes adverts and purchases to.
// They are the game's (they report to its wallet and analytics), so the game
// gives the gateway the hooks that make them at start-up and a helper's Init
// makes them through those hooks; the framework knows them only by these
// interfaces. Without the hooks a helper has neither: no advert is ever ready
// and no purchase is ever answered.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tov/platform/AdsType.h"
#include "tov/platform/SDKCallbacks.h"

namespace TovFramework {

class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual bool AdsReady(const std::string& ads, AdsType adsType) = 0;
    virtual void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) = 0;
    virtual void LoadAds(const std::string& ads, AdsType adsType) = 0;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Starts the store once; its result goes to the game by the game's own hook.
    virtual void Init() = 0;
    virtual void BuyProductID(const std::string& productId, PurchaseCallback callback) = 0;
};

struct SDKControllerHooks {
    std::function<std::unique_ptr<IAdsController>()> makeAdsController;
    std::function<std::unique_ptr<IStoreController>()> makeStoreController;
    // A helper made and started its store controller: the wallet reads prices
    // and subscriptions from it.
    std::function<void(IStoreController&)> storeControllerMade;
};

}  // namespace TovFramework
