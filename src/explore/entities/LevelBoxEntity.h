// The base of every explore box's entity: its picture from the level atlas,
// its touch outline, and the glide onto its tile of a box that arrives
// moving, with the landing ring. The box kinds' taps and drags build on it.
#pragma once
#include "explore/LevelBoxData.h"
#include "explore/entities/MapEntity.h"

namespace Engine { class PolygonCollider2D; }

namespace Mossvale {

class LevelBoxEntity : public MapEntity {
public:
    static constexpr float MoveSeconds = 0.5f;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    virtual void SetSprite();
    // The glide of a moving box has ended: it stands on its tile.
    virtual void MoveEnd();
    // Glides to `pos` in 0.5 s, then MoveEnd.
    void MoveTo(Engine::Vec3 pos);

    LevelBoxData* Data() const { return data; }
    int BoxId() const { return data ? data->BoxId() : 0; }
    int Row() const { return data ? data->Row() : 0; }
    int Col() const { return data ? data->Col() : 0; }
    bool CanMerge() const { return data && data->CanMerge(); }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }

protected:
    LevelBoxData* data = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::PolygonCollider2D* pCollider2D = nullptr;
};

}  // namespace Mossvale
