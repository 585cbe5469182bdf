/*
 * Stores each service in a member before the hook builds a controller from a bare reference to it,
 * then passes the frame tick to the advert controller alone.
 */
#include "tov/platform/HelperControllers.h"

#include <utility>

namespace TovFramework {

void HelperControllers::MakeAds(const SDKControllerHooks& hooks, std::shared_ptr<IMobileAdsService> service) {
    adsService = std::move(service);
    if (hooks.makeAdsController && adsService) ads = hooks.makeAdsController(*adsService);
}

void HelperControllers::MakeStore(const SDKControllerHooks& hooks, std::shared_ptr<IStoreService> service) {
    storeService = std::move(service);
    if (hooks.makeStoreController && storeService) store = hooks.makeStoreController(*storeService);
    // On a first call, a missing hook or service, or a hook that returns null, ends here.
    if (!store) return;
    if (hooks.storeControllerMade) hooks.storeControllerMade(*store);
    store->Init();
}

void HelperControllers::Update() {
    if (ads) ads->Update();
}

}  // namespace TovFramework
