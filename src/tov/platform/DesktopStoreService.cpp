/*
 * Reports the failure from inside Initialize, so the listener must be ready before calling it.
 */
#include "tov/platform/DesktopStoreService.h"

namespace TovFramework {

void DesktopStoreService::Initialize(const std::vector<ProductDefinition>&, IStoreListener& listener) {
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, Unavailable);
}

}  // namespace TovFramework
