// Dresses the sprite renderer on its object with the big star of the main
// atlas when the object starts.
#pragma once
#include "engine/core/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mossvale {

class TestSprite : public Engine::Component {
public:
    static constexpr const char* StarSprite = "Icon_star_big";

protected:
    void Start() override;

private:
    Engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace Mossvale
