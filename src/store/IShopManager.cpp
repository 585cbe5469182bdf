/*
 * Puts a granted piece into the last reward bundle of the current map, starting one at the camera
 * when there is none, then saves the map.
 */
#include "store/IShopManager.h"

#include "frame/player/UserInfo.h"

namespace Mossvale {

void IShopManager::MoveToBox(int id, const std::string& sprite, Engine::Vec3 position, ShopBoxType type) {
    (void)sprite, (void)position, (void)type;
    MapInfo& map = UserInfo::CurMapInfo();
    if (map.RewardBoxs.empty()) map.RewardBoxs.push_back({map.CameraX, map.CameraY, {}});
    map.RewardBoxs.back().Ids.push_back(id);
    UserInfo::SaveMap(true);
}

}  // namespace Mossvale
