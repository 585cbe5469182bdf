// A magic ball on the island: it bobs where it stands and, tapped, flies to
// the witch and hits her for its level's damage raised by the palaces' bonus;
// a long press gathers the balls of its level round it.
#pragma once
#include <any>

#include "board/BoxEntity.h"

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

    // Its level's damage times the board's bonus percentage.
    int Damage() const;
    bool IsFlying() const { return flying; }

private:
    void Jump();
    void Hit(int damage);

    bool flying = false;
};

}  // namespace Mossvale
