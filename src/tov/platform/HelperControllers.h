// The advert and store controllers a helper routes adverts and purchases to,
// made through the game's hooks (SDKControllerHooks) over the platform's
// advert and store services, which they keep alive. Without the hooks there
// are none: no advert is ever ready and no purchase is ever answered.
#pragma once
#include <memory>

#include "tov/platform/MobileAdsService.h"
#include "tov/platform/SDKControllers.h"
#include "tov/platform/StoreService.h"

namespace TovFramework {

class HelperControllers {
public:
    void MakeAds(const SDKControllerHooks& hooks, std::shared_ptr<IMobileAdsService> service);
    // The store is handed to the game before it starts, so a store that
    // answers its start at once finds the wallet ready to read it.
    void MakeStore(const SDKControllerHooks& hooks, std::shared_ptr<IStoreService> service);
    // Once a frame: the advert controller acts on what its service reported.
    void Update();

    IAdsController* Ads() const { return ads.get(); }
    IStoreController* Store() const { return store.get(); }

private:
    // The services go after the controllers that use them.
    std::shared_ptr<IMobileAdsService> adsService;
    std::shared_ptr<IStoreService> storeService;
    std::unique_ptr<IAdsController> ads;
    std::unique_ptr<IStoreController> store;
};

}  // namespace TovFramework
