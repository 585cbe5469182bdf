// The player record, saved under "UserInfo.User": wallet, energy, level,
// tutorial step and the day's counters. Times are local-clock milliseconds.
#pragma once
#include <cstdint>

#include "tov/data/RecordJson.h"

namespace Mossvale {

// Default values describe a new player, and they are also what UserInfo falls back to when the
// stored record is damaged in both files. A new member needs an entry in Fields as well as its
// declaration here.
struct UserData {
    std::int32_t Diamond = 0;
    std::int32_t Gold = 0;
    std::int32_t Energy = 80;
    // Times are 64 bits wide because a 32-bit millisecond count overflows after about 25 days.
    std::int64_t EnergyTime = 0;
    std::int32_t Level = 1;
    std::int32_t Exp = 0;
    std::int64_t PauseTime = 0;
    std::int64_t WorkTime = 0;
    // Zero stands for a game not yet started. TovSettingHelper::Load refreshes the backup only
    // when this is non-zero, and with zero it restores an existing backup instead.
    std::int32_t GuideStep = 0;
    std::int64_t SignTime = 0;
    std::int32_t SignNum = 0;
    std::int64_t LoginTime = 0;
    std::int32_t DayBuyEnergy = 0;
    std::int32_t DayAdsEnergy = 0;
    std::int32_t FreeEnergyNum = 0;
    std::int64_t FreeEnergyTime = 0;
    std::int32_t DropNum = 0;
    std::int64_t FreeBoxTime = 0;
    std::int32_t VipGiftNum = 0;
    std::int64_t VipTime = 0;
    std::int32_t NewPlayer = 0;
    std::int32_t Activity = 0;
    std::int64_t ActivityTime = 0;
    std::int32_t SugerGift = 0;
    std::int32_t SugerNum = 0;
    std::int32_t SugerTwoNum = 0;

    // Compares every member, including ones added later.
    bool operator==(const UserData&) const = default;

    // Ties each member to its name in the stored text. The names are separate strings, so renaming
    // a member can leave saved records readable, while changing a string cuts the link to values
    // already stored under it.
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = UserData;
        // A tuple, since the entries differ in type between 32-bit and 64-bit members.
        return std::tuple{
            MakeField("Diamond", &R::Diamond),           MakeField("Gold", &R::Gold),
            MakeField("Energy", &R::Energy),             MakeField("EnergyTime", &R::EnergyTime),
            MakeField("Level", &R::Level),               MakeField("Exp", &R::Exp),
            MakeField("PauseTime", &R::PauseTime),       MakeField("WorkTime", &R::WorkTime),
            MakeField("GuideStep", &R::GuideStep),       MakeField("SignTime", &R::SignTime),
            MakeField("SignNum", &R::SignNum),           MakeField("LoginTime", &R::LoginTime),
            MakeField("DayBuyEnergy", &R::DayBuyEnergy), MakeField("DayAdsEnergy", &R::DayAdsEnergy),
            MakeField("FreeEnergyNum", &R::FreeEnergyNum), MakeField("FreeEnergyTime", &R::FreeEnergyTime),
            MakeField("DropNum", &R::DropNum),           MakeField("FreeBoxTime", &R::FreeBoxTime),
            MakeField("VipGiftNum", &R::VipGiftNum),     MakeField("VipTime", &R::VipTime),
            MakeField("NewPlayer", &R::NewPlayer),       MakeField("Activity", &R::Activity),
            MakeField("ActivityTime", &R::ActivityTime), MakeField("SugerGift", &R::SugerGift),
            MakeField("SugerNum", &R::SugerNum),         MakeField("SugerTwoNum", &R::SugerTwoNum)};
    }
};

}  // namespace Mossvale
