/*
 * Holds one board tile and answers whether it can take a piece. IsEmpty wants it wholly free,
 * CanFill also accepts a piece that can move and is not a four-tile one, and TempClear ignores
 * locks and reservations.
 */
#include "board/grid/MapTile.h"

#include <cstdio>

#include "board/pieces/BoxData.h"
#include "board/pieces/BoxEntity.h"
#include "board/pieces/MergeWiggle.h"
#include "engine/core/GameObject.h"
#include "frame/player/UserInfo.h"

namespace Mossvale {

MapTile::MapTile(int row, int col, int tileType, Engine::Vec3 pos)
    : Row(row), Col(col), Pos(pos), TileType(tileType) {}

bool MapTile::IsEmpty() const {
    return TileType > 0 && !isLock && TempBoxData == nullptr && Box == nullptr;
}

bool MapTile::CanFill() const {
    if (TileType == 0 || isLock) return false;
    return Box == nullptr || (Box->Data()->CanMove() && !Box->IsFour());
}

bool MapTile::TempClear() const {
    // TileType is compared as an area number: with UnlockTile 3, a tile of type 3 passes and one
    // of type 4 does not.
    if (TileType == 0 || UserInfo::CurMapInfo().UnlockTile < TileType) return false;
    return Box == nullptr || Box->Data()->CanMove();
}

bool MapTile::SameBox(int id) const {
    return Box != nullptr && Box->BoxId() == id && Box->Data()->CanMerge();
}

void MapTile::SharkBox(const MapTile& target) {
    if (Box) MergeWiggle::Start(Box->GetTransform(), Pos, target.Pos);
}

void MapTile::ResetBox() {
    if (Box) MergeWiggle::Stop(Box->GetTransform(), Pos);
}

std::string MapTile::ToString() const {
    char text[128];
    // The temporary id string lives until snprintf returns, so its pointer is valid for the call.
    std::snprintf(text, sizeof text, "%d,%d - (%.2f, %.2f, %.2f),%s", Row, Col, Pos.x, Pos.y, Pos.z,
                  Box ? std::to_string(Box->BoxId()).c_str() : "null");
    return text;
}

}  // namespace Mossvale
