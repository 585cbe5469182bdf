/*
 * Gives the device id from the gateway's device data and tells which operations the web build
 * offers.
 */
#include "tov/platform/WebSDKHelper.h"

#include "tov/platform/SDKComponent.h"

namespace TovFramework {

std::string WebSDKHelper::GetDeviceId() { return Gateway()->Device().deviceId; }

bool WebSDKHelper::Offers(SDKOperation operation) const {
    switch (operation) {
        case SDKOperation::ShowPrivacy:
        case SDKOperation::ShowRealName:
        case SDKOperation::GetRealName:
        case SDKOperation::GetChannel:
        case SDKOperation::EventLog:
            return false;
        // An operation not listed above counts as offered, so a new one must be added there to be
        // refused.
        default:
            return true;
    }
}

}  // namespace TovFramework
