// A decoration drawn under or over an explore map.
#pragma once
#include "explore/entities/DecData.h"
#include "explore/entities/MapEntity.h"

namespace Mossvale {

class DecEntity : public MapEntity {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    const DecData* Data() const { return data; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }

private:
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    const DecData* data = nullptr;
};

}  // namespace Mossvale
