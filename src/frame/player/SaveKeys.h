// The settings keys of the save store, in the order the store loads them,
// and the check that tells which stored texts are damaged.
#pragma once
#include <string>
#include <vector>

#include "frame/player/SettingFileCodec.h"

namespace Mossvale {

class SaveKeys {
public:
    static constexpr const char* User = "UserInfo.User";
    static constexpr const char* IsCommented = "UserInfo.IsCommented";
    static constexpr const char* PlayTime = "UserInfo.PlayTime";
    static constexpr const char* BoughtNoAds = "UserInfo.BoughtNoAds";
    static constexpr const char* BoxInfo = "UserInfo.BoxInfo";
    static constexpr const char* MapInfo = "UserInfo.MapInfo";
    static constexpr const char* FoodInfo = "UserInfo.FoodInfo";
    static constexpr const char* OrderInfo = "UserInfo.OrderInfo";
    static constexpr const char* TaskInfo = "UserInfo.TaskInfo";
    static constexpr const char* ObjectInfo = "UserInfo.ObjectInfo";
    static constexpr const char* BadgeInfo = "UserInfo.BadgeInfo";
    static constexpr const char* LuckyInfo = "UserInfo.LuckyInfo";
    static constexpr const char* ActivityInfo = "UserInfo.ActivityInfo";
    static constexpr const char* ActivityBoxInfo = "UserInfo.ActivityBoxInfo";
    static constexpr const char* ExploreMap = "UserInfo.ExploreMapKey";
    static constexpr const char* EventMap = "UserInfo.EventMapKey";

    // Keys present in `settings` whose text does not read as their kind
    // (a record's JSON, or a bool or int), each with the reason.
    struct Damage {
        std::string key;
        std::string reason;
    };
    static std::vector<Damage> Damaged(const SettingMap& settings);
};

}  // namespace Mossvale
