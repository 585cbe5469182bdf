// A magic ball on an explore map: it glows with its level's effect and bobs
// where it rests. Tapped while the area monster stands, it flies to it in a
// second (the camera follows) and hits it for its level's damage; with no
// monster on the map it offers itself for sale. A ball in flight answers no
// touch; one that arrives after the monster has gone glides back to its cell.
// Drawn from the main atlas.
#pragma once
#include "board/witch/MagicBall.h"
#include "explore/boxes/LevelBoxKinds.h"

namespace Mossvale {

class LevelBoxAttackEntity final : public LevelBoxGatherEntity {
public:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void SetSprite() override { SetMainSprite(); }
    void MoveEnd() override;
    void Click() override;
    bool CanTouch() const override { return !ball.IsFlying(); }

    // Its level's damage: 10, 30, 90, 270, 810.
    int Damage() const;
    bool IsFlying() const { return ball.IsFlying(); }
    Engine::GameObject* Effect() const { return ball.Effect(); }

private:
    void Hit(int damage);

    MagicBall ball;
};

}  // namespace Mossvale
