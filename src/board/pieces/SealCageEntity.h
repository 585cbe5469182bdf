// The cage over a caged animal: it attaches itself to the animal, drops in
// and fades in or stands at once, is grey while the animal is under a
// cloud, and now and then rattles until the animal is freed.
#pragma once
#include <any>

#include "board/pieces/SealCageData.h"
#include "engine/core/Routine.h"
#include "frame/kits/Entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mossvale {

class MapManager;

class SealCageEntity : public Entity {
public:
    static constexpr Engine::Vec3 CageOffset{0, 0, -0.009f};
    static constexpr float DropSeconds = 1;
    static constexpr float MinRest = 10;
    static constexpr float MaxRest = 20;
    static constexpr float ShakeSeconds = 3;

    void OnInit(const std::any& userData) override;
    // The record must be a cage's; one that is not, or whose animal has
    // gone, hides the cage at once.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                    const std::any& userData) override;

    // The animal's area opened: the cage takes the board's own material.
    void Unlock();
    void SetOrder(int order);

    const SealCageData* CageData() const { return cageData; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }
    bool Shaking() const { return shaking; }

private:
    Engine::Routine ShakeLoop();
    float RandomRest();

    SealCageData* cageData = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    const MapManager* board = nullptr;  // its animal's, for the materials
    Engine::RoutineHandle shake{};
    bool shaking = false;
};

}  // namespace Mossvale
