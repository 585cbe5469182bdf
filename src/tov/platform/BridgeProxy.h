// A callback object handed to the platform side through the bridge, standing
// for one of the platform's callback interfaces. The platform calls Invoke
// with one of the interface's operations and its arguments, on any thread;
// the matching handler (a field of the subclass, doing nothing while unset)
// runs on the main thread: at once when Invoke comes from there, after what
// was handed over before it, otherwise when the owner next takes its
// hand-over (a helper does so every frame). Arguments that are not what the
// operation takes are dropped with one log line.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tov/platform/PlatformBridge.h"
#include "tov/platform/MainLoopHandOver.h"

namespace TovFramework {

class BridgeProxy : public std::enable_shared_from_this<BridgeProxy> {
public:
    virtual ~BridgeProxy() = default;

    // The platform's name of the interface, as "com.example.HostCallback".
    const std::string& InterfaceName() const { return interfaceName; }
    // From the platform side, on any thread.
    void Invoke(const std::string& operation, BridgeArgs args);

protected:
    // Made on the main thread; answers from other threads wait in `handOver`,
    // which its owner takes on the main thread.
    BridgeProxy(std::string interfaceName, std::shared_ptr<MainLoopHandOver> handOver);

    // On the main thread: runs the handler of `operation`; false when the
    // interface has no operation of that name.
    virtual bool Dispatch(const std::string& operation, const BridgeArgs& args) = 0;

    // Calls `handler` with the arguments when they are exactly what it takes.
    template <class... A>
    void Call(const std::string& operation, const BridgeArgs& args, const std::function<void(A...)>& handler) const {
        Unpack<std::decay_t<A>...>(operation, args, handler, std::index_sequence_for<A...>{});
    }

private:
    template <class... T, class F, std::size_t... I>
    void Unpack(const std::string& operation, const BridgeArgs& args, const F& handler,
                std::index_sequence<I...>) const {
        if (args.size() != sizeof...(T) || !(std::holds_alternative<T>(args[I]) && ...)) {
            Unreadable(operation);
            return;
        }
        if (handler) handler(std::get<T>(args[I])...);
    }
    void Unreadable(const std::string& operation) const;
    void Run(const std::string& operation, const BridgeArgs& args);

    std::string interfaceName;
    std::shared_ptr<MainLoopHandOver> handOver;
};

}  // namespace TovFramework
