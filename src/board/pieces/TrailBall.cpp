/*
 * Runs an endless bob on a child image and keeps the tween, so that destroying the component also
 * ends the motion.
 */
#include "board/pieces/TrailBall.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void TrailBall::Start() {
    Engine::GameObject* image = GetGameObject().Find("ImageUp");
    if (!image) return;
    unlockTrans = &image->GetTransform();
    // The goal is relative to the image's starting height: from 0.5 it rises to 0.6.
    bob = Engine::Tweens::LocalMoveY(*unlockTrans, unlockTrans->LocalPosition().y + Rise, RiseSeconds);
    bob->SetLoops(-1, Engine::LoopType::Yoyo);
}

void TrailBall::OnDestroy() {
    if (bob) bob->Kill();
    bob.reset();
}

}  // namespace Mossvale
