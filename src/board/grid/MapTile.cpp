#include "board/grid/MapTile.h"

#include <cstdio>

#include "board/pieces/BoxData.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"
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
    if (TileType == 0 || UserInfo::CurMapInfo().UnlockTile < TileType) return false;
    return Box == nullptr || Box->Data()->CanMove();
}

bool MapTile::SameBox(int id) const {
    return Box != nullptr && Box->BoxId() == id && Box->Data()->CanMerge();
}

void MapTile::SharkBox(const MapTile& target) {
    if (!Box) return;
    const Engine::Vec3 towards = target.Pos - Pos;
    const float length = towards.Length();
    const Engine::Vec3 offset = length > 0 ? towards * (0.2f / length) : Engine::Vec3{};
    Engine::Transform& transform = Box->GetTransform();
    Engine::Tweens::Kill(transform);
    transform.SetPosition(Pos);
    Engine::Tweens::Move(transform, Pos + offset, 0.3f)
        ->SetEase(Engine::Ease::InFlash)
        ->SetLoops(-1, Engine::LoopType::Yoyo);
}

void MapTile::ResetBox() {
    if (!Box) return;
    Engine::Tweens::Kill(Box->GetTransform());
    Box->GetTransform().SetPosition(Pos);
}

std::string MapTile::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "%d,%d - (%.2f, %.2f, %.2f),%s", Row, Col, Pos.x, Pos.y, Pos.z,
                  Box ? std::to_string(Box->BoxId()).c_str() : "null");
    return text;
}

}  // namespace Mossvale
