// The offer state saved under "UserInfo.LuckyInfo": the lucky draw of the
// day, timed packs, passes, advert counters and club claims. Times are
// local-clock milliseconds, 0 unset.
#pragma once
#include <cstdint>
#include <vector>

#include "tov/data/RecordJson.h"

namespace Mossvale {

// Keeps the saved state of the offers as plain numbers and lists, with a table that ties each
// saved name to its member. LuckyManager reads and changes the members directly and asks the save
// store to write them, so the meaning of a value lies in its methods. Several numbers are small
// state codes or bit sets and not amounts.
struct LuckyInfo {
    std::vector<std::int32_t> Gots;
    std::int32_t Free = 0;
    std::int32_t GiftId = 0;
    // For a running pack this is its end. A zero here together with a zero GiftId is what lets
    // LuckyManager::Init start the novice pack.
    std::int64_t GiftTime = 0;
    std::int32_t AddWorkAdsNum = 0;
    std::int32_t FreeAds = 0;
    std::int32_t OneDayAds = 0;
    std::int32_t GiftEnergy = 0;
    std::int64_t AdsCountTime = 0;
    // 0 is not bought, 1 is bought below level 18 and open to a second offer, 2 is finished.
    std::int32_t AddLevelGift = 0;
    std::int64_t WeekGiftTime = 0;
    std::int64_t StartGameTime = 0;
    // A bit set: reward index i uses the value 2 << i, so 6 means that rewards 0 and 1 are
    // claimed.
    std::int32_t InviteNum = 0;
    std::int32_t LevelGift = 0;
    // One entry for each growth gift row, 1 once taken; it is sized at the purchase.
    std::vector<std::int32_t> LevelGots;
    std::vector<std::int32_t> ClubData{0, 0, 0};
    // Steps taken in the running chain, or -1 while no chain runs.
    std::int32_t TwoGiftNum = 0;
    std::int64_t TwoGiftTime = 0;

    bool operator==(const LuckyInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = LuckyInfo;
        // A new member needs an entry here as well, or it has no place in this table of saved
        // names.
        return std::tuple{MakeField("Gots", &R::Gots),
                          MakeField("Free", &R::Free),
                          MakeField("GiftId", &R::GiftId),
                          MakeField("GiftTime", &R::GiftTime),
                          MakeField("AddWorkAdsNum", &R::AddWorkAdsNum),
                          MakeField("FreeAds", &R::FreeAds),
                          MakeField("OneDayAds", &R::OneDayAds),
                          MakeField("GiftEnergy", &R::GiftEnergy),
                          MakeField("AdsCountTime", &R::AdsCountTime),
                          MakeField("AddLevelGift", &R::AddLevelGift),
                          MakeField("WeekGiftTime", &R::WeekGiftTime),
                          MakeField("StartGameTime", &R::StartGameTime),
                          MakeField("InviteNum", &R::InviteNum),
                          MakeField("LevelGift", &R::LevelGift),
                          MakeField("LevelGots", &R::LevelGots),
                          MakeField("ClubData", &R::ClubData),
                          MakeField("TwoGiftNum", &R::TwoGiftNum),
                          MakeField("TwoGiftTime", &R::TwoGiftTime)};
    }
};

}  // namespace Mossvale
