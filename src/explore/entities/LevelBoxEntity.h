// The base of every explore box's entity: its picture from the level atlas,
// its touch outline, the glide onto a tile (a box that arrives moving shows
// the landing ring once), the drag highlight and the long-press glow it
// wears, and the sell panel bound to it. The box kinds (explore/boxes)
// answer taps and long presses.
#pragma once
#include <memory>

#include "board/pieces/OwnedEffect.h"
#include "explore/LevelBoxData.h"
#include "explore/entities/MapEntity.h"

namespace Engine { class PolygonCollider2D; }

namespace Mossvale {

class EffectGatherEntity;
class LevelTile;
class MoveEntity;
class RemovePanel;

class LevelBoxEntity : public MapEntity {
public:
    static constexpr float MoveSeconds = 0.5f;
    // The glow sits just in front of its box; the sell panel a unit above it.
    static constexpr Engine::Vec3 GatherOffset{0, 0, -0.009f};
    static constexpr Engine::Vec3 SellTop{0, 1, 0};

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;

    virtual void SetSprite();
    // The glide of a moving box has ended: it stands on its tile.
    virtual void MoveEnd();
    virtual void StartDrag() {}
    virtual void EndDrag() {}
    // A tap on the box.
    virtual void Click() {}
    virtual void LongPressStart();
    virtual void LongPress() {}
    virtual void LongPressCancel();
    // Whether touches may pick the box up or move it now (a thrown ball may not).
    virtual bool CanTouch() const { return true; }

    // Glides to `pos` in 0.5 s, then MoveEnd.
    void MoveTo(Engine::Vec3 pos);
    void MoveToTile(const LevelTile& tile);
    // The drag highlight's can-place or cannot-place look.
    void ShowCan(bool can);
    void HideMoveBg();
    void HideGatherEffect();
    // The sell panel over the box with its price; its button sells it.
    void ShowSellForm();
    void HideSellForm();

    LevelBoxData* Data() const { return data; }
    // The same data, shared with the box's tile.
    std::shared_ptr<LevelBoxData> SharedData() const;
    int BoxId() const { return data ? data->BoxId() : 0; }
    int Row() const { return data ? data->Row() : 0; }
    int Col() const { return data ? data->Col() : 0; }
    bool CanMerge() const { return data && data->CanMerge(); }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }
    MoveEntity* MoveBg() const { return moveBg; }
    EffectGatherEntity* GatherEntity() const { return gatherEntity.Get(); }
    RemovePanel* SellPanel() const { return sellPanel; }

protected:
    // The sale from the sell panel: the box leaves the map, which is stored,
    // and its price in gold flies from where it stood.
    void Sell();
    // The main atlas's picture of the box, for the kinds drawn from it.
    void SetMainSprite();

    LevelBoxData* data = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::PolygonCollider2D* pCollider2D = nullptr;
    MoveEntity* moveBg = nullptr;
    OwnedEffect<EffectGatherEntity> gatherEntity;
    RemovePanel* sellPanel = nullptr;
};

}  // namespace Mossvale
