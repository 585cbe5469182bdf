// The base of the explore map's own entities: they reach the game's explore
// manager (its atlas, materials and outlines). Without one an entity draws
// its sprite by name.
#pragma once
#include <string>

#include "frame/kits/Entity.h"

namespace Engine { class SpriteRenderer; }

namespace Mossvale {

class ExploreManager;

class MapEntity : public Entity {
public:
    void OnInit(const std::any& userData) override;
    ExploreManager* Manager() const { return manager; }

protected:
    // The level-atlas sprite of that name on the renderer; none when the atlas lacks it.
    void SetLevelSprite(Engine::SpriteRenderer* renderer, const std::string& name) const;

    ExploreManager* manager = nullptr;
};

}  // namespace Mossvale
