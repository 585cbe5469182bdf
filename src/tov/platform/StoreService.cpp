/*
 * Gives a purchase failure reason its enumerator's name as text; the result is a string literal,
 * so the caller has nothing to free.
 */
#include "tov/platform/StoreService.h"

namespace TovFramework {

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        // Leaves the switch to share the final return with values outside the enumeration.
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

}  // namespace TovFramework
