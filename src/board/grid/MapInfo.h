// The main island's state saved under "UserInfo.MapInfo": open areas, freed
// animals, the witch, bought lands, the camera, built palaces and the reward
// bundles that wait on the map.
#pragma once
#include <cstdint>
#include <vector>

#include "board/grid/RewardBoxInfo.h"
#include "tov/data/RecordJson.h"
#include "tov/data/RecordList.h"

namespace Mossvale {

struct MapInfo {
    std::int32_t UnlockAnim = 0;
    std::int32_t UnlockTile = 1;
    std::int32_t WitchHp = 0;
    std::int32_t UnlockLand = 0;
    float CameraX = 0;
    float CameraY = 0;
    std::vector<std::int32_t> UnlockBuild;
    // Shared records: a bundle on the map holds its own, which stays put as others come and go.
    TovFramework::RecordList<RewardBoxInfo> RewardBoxs;

    bool operator==(const MapInfo&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = MapInfo;
        return std::tuple{MakeField("UnlockAnim", &R::UnlockAnim),   MakeField("UnlockTile", &R::UnlockTile),
                          MakeField("WitchHp", &R::WitchHp),         MakeField("UnlockLand", &R::UnlockLand),
                          MakeField("CameraX", &R::CameraX),         MakeField("CameraY", &R::CameraY),
                          MakeField("UnlockBuild", &R::UnlockBuild), MakeField("RewardBoxs", &R::RewardBoxs)};
    }
};

}  // namespace Mossvale
