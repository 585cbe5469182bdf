/*
 * Answers what may be put on a tile, from its type, its lock and the piece on it. The tests differ
 * in strictness: IsEmpty wants no piece at all, while CanFill and TempClear accept one that can
 * move.
 */
#include "board/MapTile.h"

#include <cstdio>

#include "board/BoxData.h"
#include "board/BoxEntity.h"
#include "frame/UserInfo.h"

namespace Mossvale {

MapTile::MapTile(int row, int col, int tileType, Engine::Vec3 pos)
    : Row(row), Col(col), Pos(pos), TileType(tileType) {}

bool MapTile::IsEmpty() const {
    return TileType > 0 && !isLock && TempBoxData == nullptr && Box == nullptr;
}

bool MapTile::CanFill() const {
    if (TileType == 0 || isLock) return false;
    // A piece that can be pushed aside does not block the tile, unless it covers a 2 x 2 place.
    return Box == nullptr || (Box->Data()->CanMove() && !Box->IsFour());
}

bool MapTile::TempClear() const {
    // Goes by the player's progress, not by isLock: with UnlockTile at 3, a tile of type 3 passes
    // and one of type 4 does not.
    if (TileType == 0 || UserInfo::CurMapInfo().UnlockTile < TileType) return false;
    return Box == nullptr || Box->Data()->CanMove();
}

bool MapTile::SameBox(int id) const {
    return Box != nullptr && Box->BoxId() == id && Box->Data()->CanMerge();
}

std::string MapTile::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "%d,%d - (%.2f, %.2f, %.2f),%s", Row, Col, Pos.x, Pos.y, Pos.z,
                  Box ? std::to_string(Box->BoxId()).c_str() : "null");
    return text;
}

}  // namespace Mossvale
