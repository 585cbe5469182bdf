/*
 * Wraps a Java advert object: methods here turn into named bridge calls on it, and its callbacks
 * come back through Dispatch, which runs the handler list of the matching event. Create must make
 * the object, because the Java side needs the finished shared pointer as its callback. Without a
 * bridge the client stays inert: calls do nothing and IsReady answers false.
 */
#include "services/helpers/PemberRewardedAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "tov/platform/AndroidActivity.h"

namespace Mossvale {

PemberRewardedAdAndroid::PemberRewardedAdAndroid(std::shared_ptr<TovFramework::IPlatformBridge> bridge_,
                                                 std::shared_ptr<TovFramework::MainLoopHandOver> handOver)
    : BridgeProxy(Interface, std::move(handOver)), bridge(std::move(bridge_)) {}

std::shared_ptr<PemberRewardedAdAndroid> PemberRewardedAdAndroid::Create(
    std::shared_ptr<TovFramework::IPlatformBridge> bridge, std::shared_ptr<TovFramework::MainLoopHandOver> handOver) {
    // Built with new because the constructor is private, out of std::make_shared's reach. The Java
    // object is made afterwards, since a constructor cannot yet hand out a shared pointer to its
    // own object.
    std::shared_ptr<PemberRewardedAdAndroid> made(new PemberRewardedAdAndroid(std::move(bridge), std::move(handOver)));
    if (!made->bridge) return made;
    const auto activity = TovFramework::AndroidActivity::Read(*made->bridge);
    made->androidRewardedAd =
        made->bridge->NewObject(JavaClass, {activity, std::shared_ptr<BridgeProxy>(made)}).AsObject();
    return made;
}

// Gives back the Java reference only if one was made. DestroyRewardedAd sends "destroy" but keeps
// that reference, so releasing it is left to this point.
PemberRewardedAdAndroid::~PemberRewardedAdAndroid() {
    if (bridge && androidRewardedAd) bridge->Release(androidRewardedAd);
}

void PemberRewardedAdAndroid::LoadAd(const std::string& unitId) {
    if (bridge) bridge->Call(androidRewardedAd, "loadAd", {unitId});
}

bool PemberRewardedAdAndroid::IsReady() { return bridge && bridge->Call(androidRewardedAd, "isReady", {}).AsBool(); }

void PemberRewardedAdAndroid::Show() {
    if (bridge) bridge->Call(androidRewardedAd, "show", {});
}

void PemberRewardedAdAndroid::DestroyRewardedAd() {
    if (bridge) bridge->Call(androidRewardedAd, "destroy", {});
}

// Runs handlers in the order they were added and skips empty ones. A handler must not add to or
// remove from the list being run, as that would invalidate the loop's iterators.
void PemberRewardedAdAndroid::Raise(const Handlers& handlers) {
    for (const auto& handler : handlers) {
        if (handler) handler();
    }
}

bool PemberRewardedAdAndroid::Dispatch(const std::string& operation, const TovFramework::BridgeArgs&) {
    // The table holds addresses of this object's own lists, so it is built anew for each call. The
    // event's arguments are dropped, since handlers take none.
    const std::pair<const char*, Handlers*> events[] = {
        {"onRewardedAdLoaded", &OnAdLoaded}, {"onRewardedAdFailedToLoad", &OnAdFailedToLoad},
        {"onAdFailedToShow", &OnAdFailedToShow}, {"onAdShowed", &OnAdShow},
        {"onAdClosed", &OnAdClosed},         {"onEarnedReward", &OnEarnedReward},
    };
    for (const auto& [name, handlers] : events) {
        if (operation == name) {
            Raise(*handlers);
            return true;
        }
    }
    return false;
}

void PemberRewardedAd::Load(const std::string& unitId, LoadCallback callback) {
    // An empty callback is refused before the client is touched, so no load begins.
    if (!callback) {
        Engine::Log::Error(NoLoadCallback);
        return;
    }
    if (_client) _client->LoadAd(unitId);
}

}  // namespace Mossvale
