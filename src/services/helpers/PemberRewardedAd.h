// The publisher's own rewarded advert and its Android client. The publisher
// build shows adverts through its bridge's "adsShow" instead, so nothing
// makes a client and no advert of this kind ever loads or shows; the client
// is still whole, ready for a build that chooses it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tov/platform/BridgeProxy.h"

namespace Mossvale {

// The Android client: a Java object of class "com.vantaro.game.HostRewardedAd"
// made with the activity and this object as its callback
// ("com.vantaro.game.HostRewardedAdCallback"), whose calls raise the events.
class PemberRewardedAdAndroid final : public TovFramework::BridgeProxy {
public:
    static constexpr const char* Interface = "com.vantaro.game.HostRewardedAdCallback";
    static constexpr const char* JavaClass = "com.vantaro.game.HostRewardedAd";

    // Reads the engine's current activity and makes the Java object.
    static std::shared_ptr<PemberRewardedAdAndroid> Create(std::shared_ptr<TovFramework::IPlatformBridge> bridge,
                                                           std::shared_ptr<TovFramework::MainLoopHandOver> handOver);
    ~PemberRewardedAdAndroid() override;

    using Handlers = std::vector<std::function<void()>>;
    Handlers OnAdLoaded, OnAdFailedToLoad, OnEarnedReward, OnAdShow, OnAdFailedToShow, OnAdClosed;

    void CreateRewardedAd() {}
    void LoadAd(const std::string& unitId);
    bool IsReady();
    void Show();
    void DestroyRewardedAd();

protected:
    bool Dispatch(const std::string& operation, const TovFramework::BridgeArgs& args) override;

private:
    PemberRewardedAdAndroid(std::shared_ptr<TovFramework::IPlatformBridge> bridge,
                            std::shared_ptr<TovFramework::MainLoopHandOver> handOver);
    static void Raise(const Handlers& handlers);

    std::shared_ptr<TovFramework::IPlatformBridge> bridge;
    TovFramework::BridgeObject androidRewardedAd;
};

class PemberRewardedAd {
public:
    static constexpr const char* NoLoadCallback = "adLoadCallback is null. No ad was loaded.";
    using LoadCallback = std::function<void(PemberRewardedAd* ad, const std::string& error)>;

    // True when it has a client and the advert may be shown.
    bool CanShowAd() const { return _client && _canShowAd; }
    void Load(const std::string& unitId, LoadCallback callback);

private:
    std::shared_ptr<PemberRewardedAdAndroid> _client;  // never made
    bool _canShowAd = false;
};

}  // namespace Mossvale
