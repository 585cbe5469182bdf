// The progress of the current activity, saved under "UserInfo.ActivityInfo":
// its energy, regions, score, purchases, camera, claimed track rewards,
// waiting bundles and collection.
#pragma once
#include <cstdint>
#include <vector>

#include "board/grid/RewardBoxInfo.h"
#include "progression/ObjectAttr.h"
#include "tov/data/RecordJson.h"

namespace Mossvale {

// A plain value: the member initialisers give the state of an activity not yet begun, and Fields()
// names what goes into the record. Copying it copies the four lists too, so a change to a copy
// leaves the saved one alone.
struct ActivityInfo {
    // Unlike the other numbers, this one does not start at 0.
    std::int32_t Energy = 80;
    std::int64_t EnergyTime = 0;
    std::int32_t UnlockTile = 0;
    std::int32_t UnlockTarget = 0;
    std::int32_t Level = 0;
    std::int32_t Score = 0;
    std::int32_t Gift = 0;
    std::int32_t ShopEnergy = 0;
    float CameraX = 0;
    float CameraY = 0;
    std::int32_t BuyTicket = 0;
    std::vector<std::int32_t> NormalReward;
    std::vector<std::int32_t> TicketReward;
    std::vector<RewardBoxInfo> RewardBoxs;
    std::vector<ObjectAttr> ObjectsA;

    // Compares every member, the lists element by element, so the same rewards claimed in another
    // order make two records unequal.
    bool operator==(const ActivityInfo&) const = default;
    // Ties each member to the key it has in the record. A new member must be added here as well:
    // operator== takes it in by itself, this list does not. Renaming a member is harmless, but
    // changing a key string cuts it off from values stored under the old one.
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = ActivityInfo;
        return std::tuple{MakeField("Energy", &R::Energy),         MakeField("EnergyTime", &R::EnergyTime),
                          MakeField("UnlockTile", &R::UnlockTile), MakeField("UnlockTarget", &R::UnlockTarget),
                          MakeField("Level", &R::Level),           MakeField("Score", &R::Score),
                          MakeField("Gift", &R::Gift),             MakeField("ShopEnergy", &R::ShopEnergy),
                          MakeField("CameraX", &R::CameraX),       MakeField("CameraY", &R::CameraY),
                          MakeField("BuyTicket", &R::BuyTicket),   MakeField("NormalReward", &R::NormalReward),
                          MakeField("TicketReward", &R::TicketReward), MakeField("RewardBoxs", &R::RewardBoxs),
                          MakeField("ObjectsA", &R::ObjectsA)};
    }
};

}  // namespace Mossvale
