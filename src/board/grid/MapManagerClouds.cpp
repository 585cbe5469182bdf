/*
 * Opens the board area by area and keeps the map record, the pieces and the clouds in step.
 * UnlockNextMap raises the count of open areas, releases the pieces of the area just reached and
 * lets ShowLockLand bring in a special land if one is due. ShowNextMap then lays the following
 * area under clouds. Cloud changes go both to the cloudEntity records and to the live clouds of
 * the island view, which may be absent. Special lands are opened apart from this sequence, by
 * UnlockLand.
 */
#include <algorithm>

#include "board/pieces/BoxEntity.h"
#include "board/witch/CloudEntity.h"
#include "board/grid/DropManager.h"
#include "board/grid/IslandView.h"
#include "board/grid/MapManager.h"
#include "engine/core/Log.h"
#include "frame/tables/GameConstant.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "services/IEventSDKController.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "tov/ui/EntityManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

bool MapManager::UnlockAllTile() const { return UserInfo::CurMapInfo().UnlockTile >= MaxTileNum; }

void MapManager::UnlockNextMap() {
    MapInfo& map = UserInfo::CurMapInfo();
    // Must come before the loop below: mapLevels is read at the new count, and TempClear, behind
    // CanUnlock, compares a tile's area with it. Going from 3 to 4 releases the pieces of
    // mapLevels[4].
    map.UnlockTile += 1;
    if (links.analytics) links.analytics->UnlockTile(map.UnlockTile);
    UserInfo::SaveMap(false);
    if (auto* drops = Mossvale::Mossvale::DropManager) drops->SetCanDrop();
    if (links.gameManager) links.gameManager->ShowLucky();
    Wui().HideLocationPanel(map.UnlockTile + 1);
    if (auto* sdk = TovFramework::Game::SDK) sdk->EventLabel("Unlock_Tile", std::to_string(map.UnlockTile));
    for (const BoxAttr& attr : mapLevels[map.UnlockTile]) {
        MapTile* tile = TileByRC(attr.Row, attr.Col);
        BoxEntity* piece = tile ? tile->Box : nullptr;
        if (!piece) continue;
        if (CanUnlock(*tile)) {
            piece->NewUnlcok();
        } else {
            piece->UnlockCloud();
        }
    }
    ShowLockLand();
}

bool MapManager::CanUnlock(const MapTile& tile) const {
    // The neighbour offsets depend on the row's parity: row 7 takes oddFour, row 8 evenFour. One
    // clear neighbour is enough. Contains has to be asked first, because the tile found is used
    // without a null check.
    for (const auto& [dr, dc] : (tile.Row & 1) ? oddFour : evenFour) {
        const int r = tile.Row + dr, c = tile.Col + dc;
        if (Contains(r, c) && TileByRC(r, c)->TempClear()) return true;
    }
    return false;
}

void MapManager::ShowNextMap() {
    // With the last area open there is no layout at UnlockTile + 1 to lay, so the attack pieces
    // are removed instead.
    if (UnlockAllTile()) {
        RemoveSameType(BoxType::Attack);
        return;
    }
    for (const BoxAttr& attr : mapLevels[UserInfo::CurMapInfo().UnlockTile + 1]) {
        if (!Loadable(attr, "layout")) continue;
        if (auto data = CreateBoxData(attr, false, BoxData::ShowUnderCloud)) ShowBox(data);
    }
    SaveBoxInfo();
}

void MapManager::HideCloud(int tile) {
    if (islandView) {
        // Hiding a cloud takes it out of the view's list, so walk a copy.
        const std::vector<CloudEntity*> clouds = islandView->CloudsOf(tile);
        for (CloudEntity* cloud : clouds) {
            if (links.entity) {
                links.entity->HideEntity(cloud->Id());
            } else {
                islandView->RemoveCloudEntity(*cloud);
            }
        }
    }
    // Unlocking the tiles matters as much as removing the pictures, since IsEmpty and CanFill
    // refuse a locked tile. The record is erased last, so a second call for the same area stops at
    // the check below.
    auto area = cloudEntity.find(tile);
    if (area == cloudEntity.end()) return;
    for (const CloudPlace& place : area->second) {
        if (MapTile* t = TileByRC(place.Row, place.Col)) t->isLock = false;
    }
    cloudEntity.erase(area);
}

void MapManager::TouClouds() {
    const int unlockTile = UserInfo::CurMapInfo().UnlockTile;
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
    // The count must equal an entry, not just pass it, so a land is laid at the one step that
    // reaches its level. LockLandLevel and specialLockTile run in parallel: a match at position 1
    // picks specialLockTile[1].
    const auto level = std::find(LockLandLevel.begin(), LockLandLevel.end(), unlockTile);
    if (level == LockLandLevel.end()) return;
    const int land = GameConstant::specialLockTile[level - LockLandLevel.begin()];
    for (const BoxAttr& attr : mapLevels[land]) {
        if (!Loadable(attr, "layout")) continue;
        if (auto data = CreateBoxData(attr, false, BoxData::ShowUnderCloud)) ShowBox(data);
    }
    if (auto area = cloudEntity.find(land); area != cloudEntity.end()) {
        for (CloudPlace& place : area->second) place.State = 2;
    }
    if (!islandView) return;
    for (CloudEntity* cloud : islandView->CloudsOf(land)) cloud->Purple();
}

// The index counts from 0 and is stored as the bit 2 << index: land 0 gives 2, land 1 gives 4,
// both together 6. RebuildFromLayout tests the same bits, so the two must change together.
void MapManager::UnlockLand(int index) {
    if (index < 0 || index >= static_cast<int>(GameConstant::specialLockTile.size())) {
        Engine::Log::Error("Special land " + std::to_string(index) + " does not exist; nothing is bought.");
        return;
    }
    const int land = GameConstant::specialLockTile[static_cast<size_t>(index)];
    // The freed pieces are written with the map: after a restart the land
    // shows no clouds, so a piece still saved as clouded could never be reached.
    SaveWithBoard([&] {
        // An or, not a sum: buying a land twice can never set the other land's bit.
        UserInfo::CurMapInfo().UnlockLand |= 2 << index;
        UserInfo::SaveMap(true);
        for (const BoxAttr& attr : mapLevels[land]) {
            MapTile* tile = TileByRC(attr.Row, attr.Col);
            if (BoxEntity* piece = tile ? tile->Box : nullptr) piece->NewUnlcok();
        }
    });
    HideCloud(land);
}

void MapManager::SetCloudEntity(CloudEntity& cloud) {
    if (islandView) islandView->SetCloudEntity(cloud);
}

std::string MapManager::RandomCloud() {
    return islandView ? islandView->RandomCloud() : std::string(IslandView::CloudSprites[0]);
}

}  // namespace Mossvale
