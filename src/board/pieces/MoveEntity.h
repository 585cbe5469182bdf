// The highlight under a dragged piece: attached under the piece, it turns
// the drop-allowed or drop-refused colour as the piece passes over tiles
// and breathes in and out in that colour. It starts see-through, so it
// shows nothing until the first tile has been judged.
#pragma once
#include <any>

#include "engine/core/Math.h"
#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mossvale {

class MoveData : public EntityData {
public:
    MoveData(int entityId, int typeId, int boxId) : EntityData(entityId, typeId), boxId(boxId) {}

    // The entity id of the dragged piece.
    int BoxId() const { return boxId; }

private:
    int boxId;
};

class MoveEntity : public Entity {
public:
    static constexpr const char* SpriteName = "Move_bg";
    static constexpr float FadeSeconds = 0.5f;

    void OnInit(const std::any& userData) override;
    // The record must be a highlight's; without one, or when its piece is
    // gone by the time it arrives, it hides at the next update.
    void OnShow(const std::any& userData) override;
    void OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The drop-allowed and drop-refused looks. Asking again for the look
    // already shown changes nothing; each switch starts a fade of its own.
    void ShowCan();
    void ShowNot();

    const MoveData* GetMoveData() const { return moveData; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }
    bool IsCan() const { return isCan; }
    bool IsNotCan() const { return isNotCan; }

    // Only the colour channels count: the alpha is cleared at every show.
    Engine::Color canColor{1, 0.92f, 0.016f, 1};
    Engine::Color notColor{1, 0, 0, 1};

private:
    void Switch(Engine::Color color);

    Engine::SpriteRenderer* spriteRenderer = nullptr;
    MoveData* moveData = nullptr;
    bool isCan = false;
    bool isNotCan = false;
    bool stranded = false;
};

}  // namespace Mossvale
