// The whole state of one explore map, saved under "UserInfo.ExploreMapKey"
// (normal levels) and "UserInfo.EventMapKey" (event levels). The obstacle
// and box records are shared with the map's data, so a changed time word or
// cell is in the next write without copying anything back.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "explore/DataBoxAttr.h"
#include "explore/DataObsAttr.h"
#include "explore/ExploreOrderAttr.h"
#include "explore/VectorInt.h"
#include "frame/player/FoodInfo.h"
#include "tov/data/RecordJson.h"
#include "tov/data/RecordList.h"

namespace Mossvale {

struct MapData {
    std::int32_t Id = 0;
    std::int32_t DoneId = 0;
    std::int32_t GotReward = 0;
    std::int32_t UnlockArea = 0;
    std::int32_t WitchHp = 0;
    // x and y in world space, the camera zoom as z.
    Engine::Vec3 CameraPos;
    std::int32_t GiftId = 0;
    std::int64_t OrderTime = 0;
    std::int32_t TaskNum = 0;
    TovFramework::RecordList<DataObsAttr> Obss;
    TovFramework::RecordList<DataBoxAttr> Boxs;
    std::vector<FoodAttr> Items;
    std::vector<ExploreOrderAttr> Orders;
    // Per star task: x progress, y stars claimed, z score reward claimed.
    std::vector<Vector3Int> Tasks;

    bool operator==(const MapData&) const = default;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        using R = MapData;
        return std::tuple{MakeField("Id", &R::Id),           MakeField("DoneId", &R::DoneId),
                          MakeField("GotReward", &R::GotReward), MakeField("UnlockArea", &R::UnlockArea),
                          MakeField("WitchHp", &R::WitchHp), MakeField("CameraPos", &R::CameraPos),
                          MakeField("GiftId", &R::GiftId),   MakeField("OrderTime", &R::OrderTime),
                          MakeField("TaskNum", &R::TaskNum), MakeField("Obss", &R::Obss),
                          MakeField("Boxs", &R::Boxs),       MakeField("Items", &R::Items),
                          MakeField("Orders", &R::Orders),   MakeField("Tasks", &R::Tasks)};
    }
};

}  // namespace Mossvale
