// A cloud over one locked tile of the island. It takes one of the three
// cloud sprites when shown and registers with the island view under its
// area; clouds of the next area and of a land for sale show see-through
// tints from the third area on, so the tutorial's second area stays opaque.
#pragma once
#include <any>

#include "board/witch/CloudData.h"
#include "frame/kits/Entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mossvale {

class IslandView;

class CloudEntity : public Entity {
public:
    // The first area whose clouds take the state's tint.
    static constexpr int FirstTintedLevel = 3;

    // The view the cloud registers with; a cloud shown without one stands alone.
    void SetIsland(IslandView* value) { island = value; }

    int Level() const { return cloudData ? cloudData->Level() : 0; }
    int Row() const { return cloudData ? cloudData->Row() : 0; }
    int Col() const { return cloudData ? cloudData->Col() : 0; }
    const CloudData* GetCloudData() const { return cloudData; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }

    void OnInit(const std::any& userData) override;
    // The record must be a cloud's; anything else is logged and the cloud stays blank.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // The next area to open: white, see-through.
    void Tou();
    // A special land that can now be bought: purple, see-through.
    void Purple();

protected:
    // Picks the sprite, registers and applies the state's tint; the side
    // boards' clouds look their own way.
    virtual void SetShow();

    IslandView* island = nullptr;
    CloudData* cloudData = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace Mossvale
