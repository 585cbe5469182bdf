// A magic ball on the island: it glows and bobs where it stands and, tapped, flies to
// the witch and hits her for its level's damage raised by the palaces' bonus;
// once every area is open it is sold instead. A long press gathers the balls
// of its level round it.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class AttackBoxEntity : public BoxEntity {
public:
    static constexpr float FlySeconds = 1;
    static constexpr float JumpHeight = 0.1f;
    static constexpr float JumpSeconds = 1;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void MoveEnd() override;
    void Click() override;
    void LongPress() override;
    // The sell panel's button, once every area is open.
    void RemoveAction() override;

    // Its level's damage times the board's bonus percentage.
    int Damage() const;
    bool IsFlying() const { return flying; }
    // The glow of its level, once its template has loaded.
    Engine::GameObject* Effect() const { return effect; }

private:
    // Loads the glow "Magicball_{level}"; a failed load leaves the ball plain.
    void ShowEffect();
    void Jump();
    void Hit(int damage);

    bool flying = false;
    Engine::GameObject* effect = nullptr;
    int shows = 0;  // tells a glow that arrives late which show asked for it
};

}  // namespace Mossvale
