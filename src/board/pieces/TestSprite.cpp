/*
 * Swaps the sprite of the object's own renderer once at start, and leaves it as it is when the
 * renderer, the atlas or the named sprite is missing.
 */
#include "board/pieces/TestSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void TestSprite::Start() {
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    const AtlasComponent* atlas = Mossvale::Atlas;
    if (!spriteRenderer || !atlas) return;
    if (auto star = atlas->GetSprite(StarSprite)) spriteRenderer->SetSprite(*star);
}

}  // namespace Mossvale
