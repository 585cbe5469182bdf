#include "board/panels/ArrowPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

namespace {

constexpr float JumpHeight = 20;
constexpr float JumpSeconds = 1;

}  // namespace

void ArrowPanel::Awake() {
    if (Engine::GameObject* image = GetGameObject().Find("ArrowImage")) {
        ArrowImage = &image->GetTransform();
        restPos = ArrowImage->LocalPosition();
    }
}

// A reused arrow starts from its resting place, so bounces never add up.
void ArrowPanel::Init(float time) {
    curTime = 0;
    maxTime = time;
    initFrame = GetWorld().GetTime().FrameCount();
    if (!ArrowImage) return;
    Engine::Tweens::Kill(*ArrowImage);
    ArrowImage->SetLocalPosition(restPos);
    Engine::Tweens::LocalJump(*ArrowImage, restPos, JumpHeight, 1, JumpSeconds)->SetLoops(-1);
}

// Time counts from the frame after the arrow was shown, so a lifetime of 0
// still shows it for one frame.
void ArrowPanel::Update() {
    if (maxTime < 0) return;
    const Engine::Time& time = GetWorld().GetTime();
    if (time.FrameCount() == initFrame) return;
    curTime += time.DeltaTime();
    if (curTime < maxTime) return;
    if (ArrowImage) Engine::Tweens::Kill(*ArrowImage);
    if (expire) expire();
}

}  // namespace Mossvale
