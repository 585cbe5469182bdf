/*
 * Puts a desktop implementation into each empty layer pointer and leaves the set ones alone, so a
 * caller may supply some layers and let FillAbsent add the rest. Calling it again changes nothing.
 */
#include "tov/platform/PlatformLayers.h"

#include "tov/platform/AbsentPlatformBridge.h"
#include "tov/platform/DesktopAdsService.h"
#include "tov/platform/DesktopStoreService.h"

namespace TovFramework {

PlatformLayers PlatformLayers::Desktop() {
    PlatformLayers layers;
    layers.FillAbsent();
    return layers;
}

void PlatformLayers::FillAbsent() {
    if (!bridge) bridge = std::make_shared<AbsentPlatformBridge>();
    if (!review) review = std::make_shared<AbsentReviewService>();
    if (!appleSignIn) appleSignIn = std::make_shared<AbsentAppleSignInService>();
    if (!screen) screen = std::make_shared<AbsentScreenService>();
    if (!store) store = std::make_shared<DesktopStoreService>();
    if (!ads) ads = std::make_shared<DesktopAdsService>();
}

}  // namespace TovFramework
