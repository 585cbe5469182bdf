// An interstitial advert unit. The game shows none: a unit never loads, is
// never ready, and a show only keeps its callback and placement.
#pragma once
#include <string>
#include <utility>

#include "tov/platform/SDKCallbacks.h"

namespace Mossvale {

class InterAds {
public:
    explicit InterAds(std::string name_) : name(std::move(name_)) {}

    void LoadAds() {}
    bool IsReady() const { return false; }
    void ShowAds(TovFramework::AdsCallback callback, int position) {
        mCallback = std::move(callback);
        adsPosition = position;
    }

private:
    std::string name;
    TovFramework::AdsCallback mCallback;
    int adsPosition = 0;
};

}  // namespace Mossvale
