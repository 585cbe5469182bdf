/*
 * Sorts calls arriving from the publisher's SDK to the handler fields of each callback object. A
 * Dispatch compares the operation's name with those its interface knows, passes the arguments on
 * through Call with the matching field, and tells its caller whether the name was known. The
 * objects share no state with one another; whoever makes one fills in its handlers before handing
 * it to the bridge.
 */
#include "services/helpers/PemberCallbacks.h"

namespace Mossvale {

// True means the name was recognised, not that a handler ran: with OnLogout unset, "OnLogoutGame"
// still gives true. A name must match exactly, including case.
bool InitSdkCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation != "OnLogoutGame") return false;
    Call(operation, args, OnLogout);
    return true;
}

bool ShowPrivacyCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation != "OnConfirm") return false;
    Call(operation, args, OnOk);
    return true;
}

// Both outcomes carry one string, so OnSuc and OnFail have the same type and swapping them here
// would compile unnoticed.
bool LoginStateCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation == "OnLoginSuc") {
        Call(operation, args, OnSuc);
    } else if (operation == "OnLoginFail") {
        Call(operation, args, OnFail);
    } else {
        return false;
    }
    return true;
}

bool LoginCheckCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation != "OnCheck") return false;
    Call(operation, args, OnComplete);
    return true;
}

bool PaymentCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation == "OnPaySuc") {
        Call(operation, args, OnSuc);
    } else if (operation == "OnPayFail") {
        Call(operation, args, OnFail);
    } else {
        return false;
    }
    return true;
}

bool ShowRealNameCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation == "OnRealSuc") {
        Call(operation, args, OnSuc);
    } else if (operation == "OnRealFail") {
        Call(operation, args, OnFail);
    } else {
        return false;
    }
    return true;
}

// "OnCheck" is also the name LoginCheckCallback answers to; they cannot clash, as each object
// serves its own Java interface.
bool CheckRealNameCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation != "OnCheck") return false;
    Call(operation, args, OnOk);
    return true;
}

bool MissOrderCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation != "OnSucQuery") return false;
    Call(operation, args, OnSuc);
    return true;
}

bool AdsCallback::Dispatch(const std::string& operation, const BridgeArgs& args) {
    if (operation == "OnAdsEarned") {
        Call(operation, args, OnEarnedReward);
    } else if (operation == "OnAdsFail") {
        Call(operation, args, OnFailShow);
    } else if (operation == "OnAdsClose") {
        Call(operation, args, OnClose);
    } else {
        return false;
    }
    return true;
}

}  // namespace Mossvale
