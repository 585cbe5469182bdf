/*
 * Finds the entries of a settings map whose text does not read back as the kind kept under their
 * key. A constant table pairs the save keys with check functions, and Damaged looks up each table
 * key in the map and runs its check on the text. The checks share one convention: an empty string
 * means the text is readable, anything else is the reason it is not.
 */
#include "frame/player/SaveKeys.h"

#include "activity/ActivityBoxInfo.h"
#include "activity/ActivityInfo.h"
#include "board/grid/MapInfo.h"
#include "board/pieces/BoxInfo.h"
#include "explore/MapData.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/SettingText.h"
#include "frame/player/UserData.h"
#include "progression/BadgeInfo.h"
#include "progression/ObjectInfo.h"
#include "progression/orders/OrderInfo.h"
#include "progression/TaskInfo.h"
#include "store/LuckyInfo.h"

namespace Mossvale {
namespace {

using Check = std::string (*)(const std::string& text);

template <class T>
std::string CheckRecord(const std::string& text) {
    // Only the Bad status counts as damage; a text read with any other status passes.
    auto read = TovFramework::ReadRecord<T>(text);
    return read.status == TovFramework::RecordReadStatus::Bad ? read.error : std::string{};
}

// Bools are held as "1" or "0", so they pass through this check as well. A text such as "12a" is
// answered with "'12a' is not a whole number".
std::string CheckNumber(const std::string& text) {
    return SettingText::ParseInt(text) ? std::string{} : "'" + text + "' is not a whole number";
}

struct KeyCheck {
    const char* key;
    Check check;
};

constexpr KeyCheck checks[] = {
    {SaveKeys::User, CheckRecord<UserData>},
    {SaveKeys::IsCommented, CheckNumber},
    {SaveKeys::PlayTime, CheckNumber},
    {SaveKeys::BoughtNoAds, CheckNumber},
    {SaveKeys::BoxInfo, CheckRecord<BoxInfo>},
    {SaveKeys::MapInfo, CheckRecord<MapInfo>},
    {SaveKeys::FoodInfo, CheckRecord<FoodInfo>},
    {SaveKeys::OrderInfo, CheckRecord<OrderInfo>},
    {SaveKeys::TaskInfo, CheckRecord<TaskInfo>},
    {SaveKeys::ObjectInfo, CheckRecord<ObjectInfo>},
    {SaveKeys::BadgeInfo, CheckRecord<BadgeInfo>},
    {SaveKeys::LuckyInfo, CheckRecord<LuckyInfo>},
    {SaveKeys::ActivityInfo, CheckRecord<ActivityInfo>},
    {SaveKeys::ActivityBoxInfo, CheckRecord<ActivityBoxInfo>},
    {SaveKeys::ExploreMap, CheckRecord<MapData>},
    {SaveKeys::EventMap, CheckRecord<MapData>},
};

}  // namespace

std::vector<SaveKeys::Damage> SaveKeys::Damaged(const SettingMap& settings) {
    std::vector<Damage> damaged;
    // The result follows the order of the table, and map keys that the table does not list are
    // ignored.
    for (const auto& [key, check] : checks) {
        auto it = settings.find(key);
        // An absent key is not damage, so a save that has not written a record yet is not
        // reported.
        if (it == settings.end()) continue;
        if (auto reason = check(it->second); !reason.empty()) damaged.push_back({key, reason});
    }
    return damaged;
}

}  // namespace Mossvale
