/*
 * Stands in for a platform bridge where there is none: each call notes the class, field or
 * operation name in the log and answers NotAvailable. CallStatic also answers two real-name
 * operations through the proxy found in their arguments, so code waiting for that callback can go
 * on.
 */
#include "tov/platform/AbsentPlatformBridge.h"

#include <memory>

#include "tov/platform/BridgeProxy.h"

namespace TovFramework {

namespace {

// Searches from the end and passes over null proxies; the result is null when no argument holds
// one.
std::shared_ptr<BridgeProxy> LastProxy(const BridgeArgs& args) {
    for (auto at = args.rbegin(); at != args.rend(); ++at) {
        if (const auto* proxy = std::get_if<std::shared_ptr<BridgeProxy>>(&*at); proxy && *proxy) return *proxy;
    }
    return nullptr;
}

}  // namespace

BridgeResult AbsentPlatformBridge::OpenClass(const std::string& className) {
    log.Note(className);
    return BridgeResult::NotAvailable();
}

BridgeResult AbsentPlatformBridge::GetStatic(BridgeObject, const std::string& field) {
    log.Note(field);
    return BridgeResult::NotAvailable();
}

BridgeResult AbsentPlatformBridge::CallStatic(BridgeObject, const std::string& operation, const BridgeArgs& args) {
    log.Note(operation);
    if (operation == RealNameCheck) {
        // The proxy is invoked before CallStatic returns, so the caller must be ready for the
        // callback during its own call.
        if (auto proxy = LastProxy(args)) proxy->Invoke("OnCheck", {false});
    } else if (operation == RealNameDialog) {
        if (auto proxy = LastProxy(args)) {
            proxy->Invoke("OnRealSuc", {std::string(RealNamePlaceholder), std::string(RealNamePlaceholder)});
        }
    }
    return BridgeResult::NotAvailable();
}

BridgeResult AbsentPlatformBridge::NewObject(const std::string& className, const BridgeArgs&) {
    log.Note(className);
    return BridgeResult::NotAvailable();
}

BridgeResult AbsentPlatformBridge::Call(BridgeObject, const std::string& operation, const BridgeArgs&) {
    log.Note(operation);
    return BridgeResult::NotAvailable();
}

}  // namespace TovFramework
