// One piece of explore ground: the picture "Massif_{n}" of its cell.
#pragma once
#include "explore/entities/MapEntity.h"
#include "explore/entities/TileData.h"

namespace Mossvale {

class TileEntity : public MapEntity {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    const TileData* Data() const { return data; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }
    static std::string SpriteName(int boxId) { return "Massif_" + std::to_string(boxId); }

private:
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    const TileData* data = nullptr;
};

}  // namespace Mossvale
