/*
 * Passes reads and saves of the map data on to UserInfo's event map.
 */
#include "explore/EventExploreHelper.h"

#include "frame/player/UserInfo.h"

namespace Mossvale {

MapData& EventExploreHelper::GetData() { return UserInfo::CurEventMapInfo(); }
void EventExploreHelper::SaveData(bool save) { UserInfo::SaveEventMap(save); }

}  // namespace Mossvale
