/*
 * Keeps the clouds over locked areas in step with the player's progress. Each area has two sides:
 * the places in cloudEntity, which hold a state per tile, and the cloud entities listed by the
 * island view. HideCloud opens an area on both sides, while TouClouds and ShowLockLand mark one on
 * both sides. The view may be absent, and the places are still brought up to date.
 */
#include <algorithm>

#include "board/CloudEntity.h"
#include "board/IslandView.h"
#include "board/MapManager.h"
#include "frame/GameConstant.h"
#include "frame/UserInfo.h"
#include "tov/EntityManager.h"

namespace Mossvale {

void MapManager::HideCloud(int tile) {
    if (islandView) {
        // Hiding a cloud takes it out of the view's list, so walk a copy.
        const std::vector<CloudEntity*> clouds = islandView->CloudsOf(tile);
        for (CloudEntity* cloud : clouds) {
            if (links.entity) {
                // With an entity manager the cloud is hidden as an entity; without one it has to
                // be taken off the view's list directly.
                links.entity->HideEntity(cloud->Id());
            } else {
                islandView->RemoveCloudEntity(*cloud);
            }
        }
    }
    auto area = cloudEntity.find(tile);
    if (area == cloudEntity.end()) return;
    // Unlocks the tiles under the area before its places are forgotten; a second call for the same
    // area stops at the find above.
    for (const CloudPlace& place : area->second) {
        if (MapTile* t = TileByRC(place.Row, place.Col)) t->isLock = false;
    }
    cloudEntity.erase(area);
}

void MapManager::TouClouds() {
    const int unlockTile = UserInfo::CurMapInfo().UnlockTile;
    // At the last area there is no next one to mark.
    if (unlockTile >= MaxTileNum) return;
    const int next = unlockTile + 1;
    if (auto area = cloudEntity.find(next); area != cloudEntity.end()) {
        for (CloudPlace& place : area->second) place.State = 1;
    }
    if (!islandView) return;
    for (CloudEntity* cloud : islandView->CloudsOf(next)) cloud->Tou();
}

void MapManager::ShowLockLand() {
    const int unlockTile = UserInfo::CurMapInfo().UnlockTile;
    const auto level = std::find(LockLandLevel.begin(), LockLandLevel.end(), unlockTile);
    if (level == LockLandLevel.end()) return;
    // The two tables run in parallel: a match at position 2 of LockLandLevel picks entry 2 of
    // specialLockTile.
    const int land = GameConstant::specialLockTile[level - LockLandLevel.begin()];
    for (const BoxAttr& attr : mapLevels[land]) {
        if (!Loadable(attr, "layout")) continue;
        if (auto data = CreateBoxData(attr, false, BoxData::ShowUnderCloud)) ShowBox(data);
    }
    // Done after the pieces are laid out, and before the view check, so the state holds without a
    // view.
    if (auto area = cloudEntity.find(land); area != cloudEntity.end()) {
        for (CloudPlace& place : area->second) place.State = 2;
    }
    if (!islandView) return;
    for (CloudEntity* cloud : islandView->CloudsOf(land)) cloud->Purple();
}

void MapManager::SetCloudEntity(CloudEntity& cloud) {
    if (islandView) islandView->SetCloudEntity(cloud);
}

std::string MapManager::RandomCloud() {
    return islandView ? islandView->RandomCloud() : std::string(IslandView::CloudSprites[0]);
}

}  // namespace Mossvale
