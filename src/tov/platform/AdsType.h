// The kinds of advert a unit serves.
#pragma once

namespace TovFramework {

enum class AdsType { RewardAds = 0, InterAds = 1, BannerAds = 2 };

}  // namespace TovFramework
