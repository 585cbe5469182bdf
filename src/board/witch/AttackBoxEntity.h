// A magic ball on the island: it glows and bobs where it stands and, tapped, flies to
// the witch and hits her for its level's damage raised by the palaces' bonus;
// once every area is open it is sold instead. A long press gathers the balls
// of its level round it.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"
#include "board/witch/MagicBall.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class AttackBoxEntity : public BoxEntity {
public:
    static constexpr float FlySeconds = MagicBall::FlySeconds;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void MoveEnd() override;
    void Click() override;
    void LongPress() override;
    // The sell panel's button, once every area is open.
    void RemoveAction() override;

    // Its level's damage times the board's bonus percentage.
    int Damage() const;
    bool IsFlying() const { return ball.IsFlying(); }
    // The glow of its level, once its template has loaded.
    Engine::GameObject* Effect() const { return ball.Effect(); }

private:
    void Hit(int damage);

    MagicBall ball;
};

}  // namespace Mossvale
