// The advert and store controllers a helper routes adverts and purchases to.
// They are the game's (they report to its wallet and analytics), so the game
// gives the gateway the hooks that make them at start-up and a helper's Init
// makes them through those hooks, over the platform's advert and store
// services that the helper holds; the framework knows them only by these
// interfaces. Without the hooks a helper has neither: no advert is ever
// ready and no purchase is ever answered.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tov/platform/AdsType.h"
#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKCallbacks.h"
#include "tov/platform/StoreService.h"

namespace TovFramework {

class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual bool AdsReady(const std::string& ads, AdsType adsType) = 0;
    virtual void ShowAds(const std::string& ads, AdsType adsType, AdsCallback callback, int index) = 0;
    virtual void LoadAds(const std::string& ads, AdsType adsType) = 0;
    // Once a frame on the main thread, from the helper: acts on what the
    // advert service reported since the last frame.
    virtual void Update() {}
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Starts the store once; its result goes to the game by the game's own hook.
    virtual void Init() = 0;
    // The answer may come after the asking form has closed, or never.
    virtual void BuyProductID(const std::string& productId, PurchaseCallback callback) = 0;
};

struct SDKControllerHooks {
    // The services outlive the controllers made over them.
    std::function<std::unique_ptr<IAdsController>(IMobileAdsService&)> makeAdsController;
    std::function<std::unique_ptr<IStoreController>(IStoreService&)> makeStoreController;
    // A helper made its store controller, before starting it: the wallet
    // reads prices and subscriptions from it.
    std::function<void(IStoreController&)> storeControllerMade;
};

}  // namespace TovFramework
