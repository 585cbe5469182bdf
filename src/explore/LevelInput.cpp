/*
 * Routes each finger event by the state of one current touch: a press on a box claims the touch,
 * holding it drags the box and scrolls at the edges, and the release ends the drag and frees the
 * touch. A tap has to arrive before its release, since it reads the state the press left. Enter
 * subscribes the handlers and Close drops them. The rays share one hit buffer, and the camera, its
 * components and the hub are weak references looked up on each use, so a camera call after the
 * scene has gone does nothing.
 */
#include "explore/LevelInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Fingers.h"
#include "explore/IExploreTouch.h"
#include "explore/entities/LevelBoxEntity.h"
#include "explore/entities/ObsEntity.h"
#include "board/grid/EdgeScroll.h"

namespace Mossvale {

using Kind = Engine::FingerEvents::Kind;

LevelInput::LevelInput(IExploreTouch& target)
    : Layers(Engine::LayerMask::GetMask({"Box", "Water"})),
      WaterLayers(Engine::LayerMask::GetMask({"Water"})),
      target(target) {}

LevelInput::~LevelInput() { Close(); }

// A linked source wins over the hub's gesture layer. None is answered once the hub has gone, and
// there is then nothing left to unsubscribe from.
Engine::FingerEvents* LevelInput::Source() const {
    if (links.gestures) return links.gestures;
    Engine::Presentation* presentation = hub.Get();
    return presentation ? &presentation->Gestures() : nullptr;
}

void LevelInput::Enter(Engine::Camera* camera) {
    // Must come before the hub is replaced: the old subscriptions are dropped through the old
    // hub's gesture layer.
    Close();
    inputCamera = camera;
    dragCamera = camera ? camera->GetGameObject().GetComponent<Engine::CameraDrag>() : nullptr;
    pinchCamera = camera ? camera->GetGameObject().GetComponent<Engine::CameraPinch>() : nullptr;
    hub = camera ? Engine::Presentation::Of(camera->GetWorld()) : nullptr;
    inputType = InputType::Nothing;
    dragCameraOn = true;
    // Close does not switch the pan back on, so a drag it cut short is made good here.
    SetPan(true);
    Engine::FingerEvents* source = Source();
    // Without a source Entered stays false, yet the camera kept above can still be read and moved.
    if (!source) return;
    subscriptions = {
        source->Subscribe(Kind::Down, [this](const Engine::Finger& f) { HandleFingerDown(f); }),
        source->Subscribe(Kind::Held, [this](const Engine::Finger& f) { HandleFingerUpdate(f); }),
        source->Subscribe(Kind::Up, [this](const Engine::Finger& f) { HandleFingerUp(f); }),
        source->Subscribe(Kind::Tap, [this](const Engine::Finger& f) { HandleFingerTap(f); }),
    };
}

void LevelInput::Close() {
    if (Engine::FingerEvents* source = Source()) {
        for (int id : subscriptions) {
            if (id) source->Unsubscribe(id);
        }
    }
    // Cleared even when the source has gone, so Entered turns false and a second Close finds no
    // ids to drop.
    subscriptions = {};
}

std::optional<Engine::Vec3> LevelInput::CameraPos() const {
    const Engine::Camera* camera = InputCamera();
    if (!camera) return std::nullopt;
    const Engine::Vec3 at = camera->GetTransform().Position();
    // z carries the zoom and not the camera's depth, so the result can be handed back to
    // SetCameraPos as it is.
    return Engine::Vec3{at.x, at.y, Zoom()};
}

void LevelInput::SetCameraPos(Engine::Vec3 pos) {
    Engine::Camera* camera = InputCamera();
    if (!camera) return;
    camera->GetTransform().SetPosition({pos.x, pos.y, 0});
    SetZoom(pos.z);
}

// Zoom and SetZoom choose the same holder, the pinch component before the camera, so a value read
// from one goes back to the same place.
float LevelInput::Zoom() const {
    if (const Engine::CameraPinch* pinch = PinchCamera()) return pinch->Zoom();
    const Engine::Camera* camera = InputCamera();
    return camera ? camera->OrthographicSize() : 0;
}

void LevelInput::SetZoom(float zoom) {
    if (Engine::CameraPinch* pinch = PinchCamera()) {
        pinch->SetZoom(zoom);
    } else if (Engine::Camera* camera = InputCamera()) {
        camera->SetOrthographicSize(zoom);
    }
}

void LevelInput::MoveCamera(Engine::Vec3 pos, float seconds) {
    Engine::Camera* camera = InputCamera();
    if (!camera) return;
    // A glide still running would pull the camera against the new one.
    Engine::Tweens::Kill(camera->GetTransform());
    Engine::Tweens::Move(camera->GetTransform(), pos, seconds);
}

// The hits hold only until the next cast, as every LevelInput writes into the same buffer.
int LevelInput::Cast(Engine::Vec2 screen, int layer) {
    if (links.rayCaster) return links.rayCaster(screen, layer, RayLength, raycastHit2Ds);
    const Engine::Camera* camera = InputCamera();
    if (!camera) return 0;
    return Engine::Physics2D::GetRayIntersectionNonAlloc(*camera, screen, raycastHit2Ds, layer, RayLength);
}

Engine::GameObject* LevelInput::GetTouchObj(const Engine::Finger& finger, int layer) {
    return Cast(finger.screenPosition, layer) > 0 ? raycastHit2Ds[0].Object() : nullptr;
}

void LevelInput::SetPan(bool on) {
    if (Engine::CameraDrag* pan = DragCamera(); pan && pan->Enabled() != on) pan->SetEnabled(on);
}

void LevelInput::HandleFingerDown(const Engine::Finger& finger) {
    // While a box is held the state is not Nothing, so a second finger cannot take the touch over.
    if (finger.overGui || finger.startedOverGui || inputType != InputType::Nothing) return;
    Engine::GameObject* touched = GetTouchObj(finger, Layers);
    if (!touched) return;
    dragCameraOn = true;
    if (touched->Tag() == "Box") {
        inputType = InputType::Box;
        // The target's answer decides who follows the finger: true leaves it to the camera's pan,
        // false to the box.
        dragCameraOn = target.DragStart(touched->GetComponentInParent<LevelBoxEntity>());
    }
    SetPan(dragCameraOn);
}

void LevelInput::HandleFingerUpdate(const Engine::Finger& finger) {
    if (inputType != InputType::Box) return;
    // The box follows only a finger that moved (a squared length of 1e-10 is a length of 0.00001)
    // and that is over water; the water hit gives the box its new point.
    if (!dragCameraOn && finger.ScreenDelta().LengthSquared() >= MinMoveSqr &&
        Cast(finger.screenPosition, WaterLayers) > 0) {
        target.DragBox(raycastHit2Ds[0].point);
    }
    // Stands outside the movement test, so the map keeps scrolling while the finger rests at an
    // edge.
    Border(finger);
}

void LevelInput::HandleFingerUp(const Engine::Finger&) {
    SetPan(true);
    if (inputType == InputType::Box) target.DragEnd();
    inputType = InputType::Nothing;
}

void LevelInput::HandleFingerTap(const Engine::Finger& finger) {
    if (finger.startedOverGui || finger.overGui) return;
    if (inputType == InputType::Box) {
        // The press already picked the box, so no new ray is cast. The state stays Box, and the
        // release still calls DragEnd after this.
        target.TapBox();
        return;
    }
    // A press on anything but a box leaves the state at Nothing, so what lies under the finger is
    // looked up again.
    Engine::GameObject* touched = GetTouchObj(finger, Layers);
    if (!touched) return;
    if (touched->Tag() == "Obs") {
        inputType = InputType::Obs;  // the release in this frame sets it back
        target.TapObs(touched->GetComponentInParent<ObsEntity>());
    } else if (touched->Tag() == "Water") {
        target.HideExploreBase();
    }
}

Engine::Vec3 LevelInput::BorderMove(Engine::Vec2 screenPoint) const {
    Engine::Vec2 screen{1, 1};
    if (links.screenSize) {
        screen = links.screenSize();
    } else if (const Engine::Presentation* presentation = hub.Get()) {
        screen = presentation->ScreenSize();
    }
    return EdgeScroll::BorderMove(screenPoint, screen, BorderMoveSpeed);
}

// The camera's pan bounds hold for the edge scroll too.
void LevelInput::Border(const Engine::Finger& finger) {
    Engine::Camera* camera = InputCamera();
    const Engine::Vec3 step = BorderMove(finger.screenPosition);
    if (!camera || step == Engine::Vec3{}) return;
    Engine::Transform& transform = camera->GetTransform();
    // The step points against the camera's travel, hence the minus.
    Engine::Vec3 next = transform.Position() - step * sensitivity;
    if (const Engine::CameraDrag* pan = DragCamera()) next = pan->Constrain(next);
    transform.SetPosition(next);
}

}  // namespace Mossvale
