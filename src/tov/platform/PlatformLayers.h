// The platform's services a build's helper works over: the native bridge,
// the review flow, Apple sign-in, the screen, the store and the advert
// network. The gateway holds one set and its helper takes what it needs from
// it; as shipped on a computer every layer answers as absent (Desktop()). A
// phone build, or a test with its recording doubles, sets its own on the
// gateway before the gateway starts.
#pragma once
#include <memory>

#include "tov/platform/AppleSignInService.h"
#include "tov/platform/PlatformBridge.h"
#include "tov/platform/ReviewService.h"
#include "tov/platform/ScreenService.h"
#include "tov/platform/MobileAdsService.h"
#include "tov/platform/StoreService.h"

namespace TovFramework {

struct PlatformLayers {
    std::shared_ptr<IPlatformBridge> bridge;
    std::shared_ptr<IReviewService> review;
    std::shared_ptr<IAppleSignInService> appleSignIn;
    std::shared_ptr<IScreenService> screen;
    std::shared_ptr<IStoreService> store;
    std::shared_ptr<IMobileAdsService> ads;

    // A computer's: no bridge, review, Apple sign-in or screen facts, a store
    // that never starts and a network with no advert.
    static PlatformLayers Desktop();
    // Each unset layer becomes the desktop's.
    void FillAbsent();
};

}  // namespace TovFramework
