/*
 * Hands the explore map's record and its saving straight to UserInfo, keeping no state.
 */
#include "explore/LevelExploreHelper.h"

#include "frame/player/UserInfo.h"

namespace Mossvale {

MapData& LevelExploreHelper::GetData() { return UserInfo::CurExploreMapInfo(); }
void LevelExploreHelper::SaveData(bool save) { UserInfo::SaveExploreMap(save); }

}  // namespace Mossvale
