#include "explore/LevelInput.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

void LevelInput::Enter(Engine::Camera* camera) {
    inputCamera = camera;
    entered = true;
}

std::optional<Engine::Vec3> LevelInput::CameraPos() const {
    const Engine::Camera* camera = InputCamera();
    if (!camera) return std::nullopt;
    const Engine::Vec3 at = camera->GetTransform().Position();
    return Engine::Vec3{at.x, at.y, camera->OrthographicSize()};
}

void LevelInput::SetCameraPos(Engine::Vec3 pos) {
    Engine::Camera* camera = InputCamera();
    if (!camera) return;
    camera->GetTransform().SetPosition({pos.x, pos.y, 0});
    camera->SetOrthographicSize(pos.z);
}

float LevelInput::Zoom() const {
    const Engine::Camera* camera = InputCamera();
    return camera ? camera->OrthographicSize() : 0;
}

void LevelInput::SetZoom(float zoom) {
    if (Engine::Camera* camera = InputCamera()) camera->SetOrthographicSize(zoom);
}

void LevelInput::MoveCamera(Engine::Vec3 pos, float seconds) {
    Engine::Camera* camera = InputCamera();
    if (!camera) return;
    Engine::Tweens::Kill(camera->GetTransform());
    Engine::Tweens::Move(camera->GetTransform(), pos, seconds);
}

}  // namespace Mossvale
