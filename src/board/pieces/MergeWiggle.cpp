/*
 * Swings a piece between its home and a point Reach away towards the target until Stop puts it
 * back.
 */
#include "board/pieces/MergeWiggle.h"

#include "engine/core/Transform.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void MergeWiggle::Start(Engine::Transform& piece, Engine::Vec3 home, Engine::Vec3 target) {
    const Engine::Vec3 towards = target - home;
    const float length = towards.Length();
    // Scales the direction to length Reach however far the target is; a target at home gives no
    // offset instead of a division by zero.
    const Engine::Vec3 offset = length > 0 ? towards * (Reach / length) : Engine::Vec3{};
    Engine::Tweens::Kill(piece);
    piece.SetPosition(home);
    Engine::Tweens::Move(piece, home + offset, Seconds)->SetEase(Engine::Ease::InFlash)->SetLoops(-1, Engine::LoopType::Yoyo);
}

void MergeWiggle::Stop(Engine::Transform& piece, Engine::Vec3 home) {
    Engine::Tweens::Kill(piece);
    piece.SetPosition(home);
}

}  // namespace Mossvale
