/*
 * Carries a platform call from Invoke through the hand-over to Run, which has the subclass's
 * Dispatch pick the handler.
 */
#include "tov/platform/BridgeProxy.h"

#include "engine/core/Log.h"

namespace TovFramework {

BridgeProxy::BridgeProxy(std::string interfaceName_, std::shared_ptr<MainLoopHandOver> handOver_)
    : interfaceName(std::move(interfaceName_)),
      handOver(std::move(handOver_)) {}

void BridgeProxy::Invoke(const std::string& operation, BridgeArgs args) {
    // The queued call owns the proxy, so it stays alive while waiting. This needs a proxy already
    // held by a shared_ptr; otherwise shared_from_this throws.
    auto self = shared_from_this();
    handOver->Deliver([self, operation, args = std::move(args)] { self->Run(operation, args); });
}

void BridgeProxy::Run(const std::string& operation, const BridgeArgs& args) {
    if (!Dispatch(operation, args)) {
        Engine::Log::Warning("Platform callback " + interfaceName + " has no operation '" + operation +
                             "'; the call is ignored.");
    }
}

// Reached from Unpack, for instance when a handler of two arguments is given one.
void BridgeProxy::Unreadable(const std::string& operation) const {
    Engine::Log::Warning("Platform callback " + interfaceName + "." + operation +
                         " came with arguments it does not take; the call is ignored.");
}

}  // namespace TovFramework
