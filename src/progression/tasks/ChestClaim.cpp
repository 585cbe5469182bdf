/*
 * Refuses a chest that is already taken or has no shop manager before anything is changed, then
 * updates the task record and passes on the item inside one save batch.
 */
#include "progression/tasks/ChestClaim.h"

#include "board/bundles/ShopBoxType.h"
#include "engine/core/Log.h"
#include "frame/player/SaveBatch.h"
#include "frame/player/UserInfo.h"
#include "progression/TaskInfo.h"
#include "progression/TaskManager.h"
#include "store/ShopManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

bool ChestClaim::Take(bool week, int bit, int boxId, const std::string& sprite, Engine::Vec3 position) {
    TaskInfo& info = UserInfo::CurTaskInfo();
    std::int32_t& bits = week ? info.WeekGetNum : info.DayGetNum;
    if (bits & bit) return false;
    ShopManager* shop = Mossvale::Mossvale::ShopManager;
    if (!shop) {
        Engine::Log::Error("No reward bundles to take chest item " + std::to_string(boxId) +
                           "; the chest stays to be taken later.");
        return false;
    }
    SaveBatch together;
    // Adding works as setting the bit only because the test above found it clear: 2 plus 4 gives
    // 6, while adding 2 to 2 would carry into another bit.
    bits += bit;
    UserInfo::SaveTaskInfo();
    if (TaskManager* tasks = Mossvale::Mossvale::TaskManager) tasks->ReflashDailyReward(true);
    shop->MoveToBox(boxId, sprite, position, ShopBoxType::Daily);
    return true;
}

}  // namespace Mossvale
