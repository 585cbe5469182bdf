// A bundle of the thirteen current save records of UserInfo, shared with the
// store (GetData hands out the live objects, SetData makes a bundle current).
#pragma once
#include <memory>

#include "activity/ActivityBoxInfo.h"
#include "activity/ActivityInfo.h"
#include "board/grid/MapInfo.h"
#include "board/pieces/BoxInfo.h"
#include "explore/MapData.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/UserData.h"
#include "progression/BadgeInfo.h"
#include "progression/ObjectInfo.h"
#include "progression/orders/OrderInfo.h"
#include "progression/TaskInfo.h"
#include "store/LuckyInfo.h"

namespace Mossvale {

struct AllData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<BoxInfo> Box;
    std::shared_ptr<MapInfo> Map;
    std::shared_ptr<FoodInfo> Food;
    std::shared_ptr<OrderInfo> Order;
    std::shared_ptr<TaskInfo> Task;
    std::shared_ptr<ObjectInfo> Object;
    std::shared_ptr<BadgeInfo> Badge;
    std::shared_ptr<LuckyInfo> Lucky;
    std::shared_ptr<ActivityInfo> Activity;
    std::shared_ptr<ActivityBoxInfo> ActivityBox;
    std::shared_ptr<MapData> Explore;
    std::shared_ptr<MapData> Event;
};

}  // namespace Mossvale
