/*
 * Turns finger, wheel and key input into camera moves and into calls on the owners of what was
 * touched. A press casts a ray and stores the kind of thing hit in downType; held frames and the
 * release then act on that stored kind, not on what lies under the finger by then. Each ordinary
 * pass of LateUpdate settles the zoom first, then the touch, then the pan, and clamps the camera
 * to the map last. During the tutorial Guide replaces all of this and lets only piece drags
 * through.
 */
#include "board/grid/TouchController.h"

#include <algorithm>

#include "board/pieces/BoxEntity.h"
#include "board/grid/DropManager.h"
#include "board/grid/EdgeScroll.h"
#include "board/grid/IBundleMover.h"
#include "board/grid/IDropManager.h"
#include "board/grid/IMapManager.h"
#include "board/panels/IWuiManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/render/Presentation.h"
#include "engine/core/Time.h"
#include "engine/render/Tweens.h"
#include "engine/core/World.h"
#include "progression/GuideManager.h"
#include "store/ShopManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Returns a reference to one of its arguments, so the base must outlive the use; callers pass a
// local that lasts for the whole touch call.
template <class T>
T& Or(T* linked, T& base) {
    return linked ? *linked : base;
}

// The kinds that follow the finger and scroll the view at the screen edges. Water is left out
// because it pans the camera, and Fish because it acts only on release.
bool IsDrag(TouchController::DownType type) {
    using D = TouchController::DownType;
    return type == D::Box || type == D::Drop || type == D::ShopBox || type == D::Shovel;
}

}  // namespace

void TouchController::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    Zoom = ReadFloat(fields, "zoom", Zoom);
    ClampMin = ReadFloat(fields, "clampMin", ClampMin);
    ClampMax = ReadFloat(fields, "clampMax", ClampMax);
    MapWidth = ReadFloat(fields, "mapWidth", MapWidth);
    MapHeight = ReadFloat(fields, "mapHeight", MapHeight);
    newMapWidth = ReadFloat(fields, "newMapWidth", newMapWidth);
    Sensitivity = ReadFloat(fields, "sensitivity", Sensitivity);
    Dampening = ReadFloat(fields, "dampening", Dampening);
    Inertia = ReadFloat(fields, "inertia", Inertia);
    LayerMask = ReadInt(fields, "layerMask", LayerMask);
    LayerWaterMask = ReadInt(fields, "layerWaterMask", LayerWaterMask);
    BorderMoveSpeed = ReadFloat(fields, "borderMoveSpeed", BorderMoveSpeed);
}

// A set link wins over the registry. The result can be null, which LateUpdate rules out before it
// calls the touch methods that use it unchecked.
InputManager* TouchController::Input() const { return links.input ? links.input : Mossvale::InputManager; }

// Unlike Input this always yields an object, since baseGuide is a member and lives as long as the
// controller.
IGuideManager& TouchController::Tutorial() {
    if (links.guide) return *links.guide;
    if (Mossvale::GuideManager) return *Mossvale::GuideManager;
    return baseGuide;
}

const Engine::Fingers* TouchController::GetFingers() const {
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    return hub ? &hub->GetFingers() : nullptr;
}

float TouchController::Now() const { return static_cast<float>(GetWorld().GetTime().GameTime()); }

void TouchController::Start() {
    if (!Camera) Camera = GetGameObject().GetComponent<Engine::Camera>();
    currentZoom = Zoom;
    if (InputManager* input = Input()) input->SetTouchController(this);
}

void TouchController::OnDestroy() {
    if (InputManager* input = Input()) input->ForgetTouchController(this);
}

void TouchController::SetZoom(float size, float time) {
    if (Camera) Engine::Tweens::OrthoSize(*Camera, size, time);
}

// The centre must stay half a view away from each border, and newMapWidth extends the map to the
// right only. With zoom 8, aspect 0.5 and the default sizes, half a view is 4 wide and 8 high, so
// x runs from -21 to 41 and y from -17 to 17.
Engine::Vec3 TouchController::GetSafePos(float cx, float cy) const {
    const float aspect = Camera ? Camera->Aspect() : 1;
    // Written by hand because std::clamp is undefined when low exceeds high, which happens once
    // the view is larger than the map.
    auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    const float x = clamp(cx, currentZoom * aspect - MapWidth / 2, MapWidth / 2 + newMapWidth - currentZoom * aspect);
    const float y = clamp(cy, currentZoom - MapHeight / 2, MapHeight / 2 - currentZoom);
    return {x, y, CameraZ};
}

Engine::Vec3 TouchController::BorderMove(Engine::Vec2 screenPoint) const {
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    return EdgeScroll::BorderMove(screenPoint, hub ? hub->ScreenSize() : Engine::Vec2{1, 1}, BorderMoveSpeed);
}

// The signs are those of a finger drag: MoveCamera subtracts the delta, so W's negative y moves
// the camera up. The first key found held wins, so two keys give no diagonal.
Engine::Vec3 TouchController::WASDMove() const {
    const Engine::Presentation* hub = Engine::Presentation::Of(GetWorld());
    if (!hub) return {};
    const Engine::Input& keys = hub->App().GetInput();
    const float s = BorderMoveSpeed;
    if (keys.GetKey(Engine::Key::W)) return {0, -s, 0};
    if (keys.GetKey(Engine::Key::S)) return {0, s, 0};
    if (keys.GetKey(Engine::Key::A)) return {s, 0, 0};
    if (keys.GetKey(Engine::Key::D)) return {-s, 0, 0};
    return {};
}

// Overwrites the hit buffer, which all controllers share. Entry 0 belongs to this cast only when
// the count is above zero, so callers test that before they read it.
int TouchController::Cast(Engine::Vec2 screen, int mask) {
    hitCount = Engine::Physics2D::GetRayIntersectionNonAlloc(*Camera, screen, raycastHit2Ds, mask);
    return hitCount;
}

void TouchController::LateUpdate() {
    InputManager* input = Input();
    const Engine::Fingers* all = GetFingers();
    if (!input || !input->canTouch || !Camera || !all) return;
    all->Get(Use, fingers);
    // The tutorial pass ends here, so zoom, pan and the clamp to the map do not run while it
    // lasts.
    if (Tutorial().IsGuide()) {
        Guide(fingers);
        return;
    }
    // Zoom is a public field and may have been set from outside, so it is brought into range even
    // without a pinch.
    Zoom = std::clamp(Zoom, ClampMin, ClampMax);
    const float ratio = Engine::Fingers::PinchRatio(fingers);
    if (ratio != 1) Zoom = std::clamp(ratio * Zoom, ClampMin, ClampMax);
    // Must come before the new size is set below, since it reads the camera's present size as the
    // one the player still sees.
    WheelZoom(*all);
    currentZoom = Zoom;
    Camera->SetOrthographicSize(currentZoom);

    const Engine::Vec2 centre = Engine::Fingers::ScreenCenter(fingers);
    Engine::Vec3 delta{};
    if (!fingers.empty()) {
        const Engine::Finger& first = *fingers.front();
        if (first.Down()) {
            TouchDown(centre);
        } else if (first.Up()) {
            TouchUp();
        } else if (first.Held() && IsDrag(downType)) {
            TouchHeld(first, centre);
            // Asked for on every held frame of a drag, even when the finger rests, so the view
            // keeps scrolling while a piece is held at the edge.
            delta = BorderMove(centre);
        }
    }
    // A pan replaces any other movement; the keys count only when neither a pan nor an edge scroll
    // moves the camera.
    if (downType == DownType::Water) {
        delta = Engine::Fingers::WorldDelta(fingers, *Camera);
    } else if (delta == Engine::Vec3{}) {
        delta = WASDMove();
    }
    const bool fingerDown = std::any_of(fingers.begin(), fingers.end(), [](const auto* f) { return f->set; });
    MoveCamera(delta, fingerDown);
    // Clamped after every move of this pass, the wheel's shift included; this also sets z back to
    // CameraZ.
    const Engine::Vec3 at = Camera->GetTransform().Position();
    Camera->GetTransform().SetPosition(GetSafePos(at.x, at.y));
}

// Only the first hit decides. A press that hits nothing leaves downType as it was, and so does the
// witch, who is answered at once and needs no release.
void TouchController::TouchDown(Engine::Vec2 centre) {
    if (Cast(centre, LayerMask) == 0) return;
    downTime = Now();
    Engine::GameObject* hit = raycastHit2Ds[0].Object();
    const std::string& tag = raycastHit2Ds[0].Tag();
    IDropManager baseDrops;
    IBundleMover baseBundles;
    IMapManager baseMap;
    if (tag == "Water") {
        downType = DownType::Water;
    } else if (tag == "Box") {
        downType = DownType::Box;
        // The collider may sit on a child of the piece, so the parents are searched; without a
        // piece there the input manager is given null.
        Input()->SetMoveBox(hit ? hit->GetComponentInParent<BoxEntity>() : nullptr);
    } else if (tag == "Drop") {
        downType = DownType::Drop;
        if (hit) Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).TouchDrop(*hit);
    } else if (tag == "ShopBox") {
        downType = DownType::ShopBox;
        if (hit) Or<IBundleMover>(links.bundles ? links.bundles : Mossvale::ShopManager, baseBundles).StartMove(*hit);
    } else if (tag == "Witch") {
        Or<IMapManager>(links.map ? links.map : Mossvale::MapManager, baseMap).ClickWitch();
    } else if (tag == "Fish") {
        downType = DownType::Fish;
    } else if (tag == "Shovel") {
        downType = DownType::Shovel;
        if (hit) Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).TouchShovel(*hit);
    }
}

void TouchController::TouchUp() {
    const float delay = Now() - downTime;
    IDropManager baseDrops;
    IBundleMover baseBundles;
    IMapManager baseMap;
    IWuiManager baseWui;
    switch (downType) {
        case DownType::Water:
            // Only a short press counts as a tap: 0.3 seconds on the water qualifies, while 0.5 or
            // more is taken for a pan.
            if (delay < TapSeconds) Or<IWuiManager>(links.wui ? links.wui : Mossvale::WuiManager, baseWui).HideBaseCut();
            break;
        case DownType::Box: Input()->UpDoneBox(delay); break;
        case DownType::Drop: Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).MoveDone(delay); break;
        case DownType::ShopBox: Or<IBundleMover>(links.bundles ? links.bundles : Mossvale::ShopManager, baseBundles).MoveDone(delay); break;
        case DownType::Shovel: Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).EndShovel(); break;
        case DownType::Fish:
            // These are still the hits of the press, because held frames cast only for drags and
            // Fish is not one.
            if (hitCount > 0 && raycastHit2Ds[0].collider) {
                Or<IMapManager>(links.map ? links.map : Mossvale::MapManager, baseMap)
                    .ClickActivity(*raycastHit2Ds[0].Object());
            }
            break;
        case DownType::Nothing: break;
    }
    downType = DownType::Nothing;
}

void TouchController::TouchHeld(const Engine::Finger& finger, Engine::Vec2 centre) {
    // A resting finger costs no cast. The drag has its own mask, apart from the one used to find
    // what was pressed.
    if (finger.ScreenDelta() == Engine::Vec2{} || Cast(centre, LayerWaterMask) == 0) return;
    const Engine::Vec3 point{raycastHit2Ds[0].point.x, raycastHit2Ds[0].point.y, 0};
    IDropManager baseDrops;
    IBundleMover baseBundles;
    switch (downType) {
        case DownType::Box: Input()->SetCurTouchPos(point); break;
        case DownType::Drop: Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).MoveDrop(point); break;
        case DownType::ShopBox: Or<IBundleMover>(links.bundles ? links.bundles : Mossvale::ShopManager, baseBundles).Move(point); break;
        case DownType::Shovel: Or<IDropManager>(links.drops ? links.drops : Mossvale::DropManager, baseDrops).MoveShovel(point); break;
        default: break;
    }
}

// The world point under the pointer stays where it is on the screen: the
// camera moves towards it by the share the view shrinks (away as it grows).
void TouchController::WheelZoom(const Engine::Fingers& all) {
    const float notches = all.WheelDelta();
    if (notches == 0) return;
    const float shown = Camera->OrthographicSize();
    // One notch is a tenth of the range: between 7 and 14 that is 0.7, so a positive notch takes 8
    // to 7.3.
    const float next = std::clamp(Zoom - notches * (ClampMax - ClampMin) * WheelZoomStep, ClampMin, ClampMax);
    Zoom = next;
    if (shown <= 0 || next == shown) return;
    const Engine::Vec2 pointer = all.WheelPosition();
    const Engine::Vec3 under = Camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    Engine::Transform& transform = Camera->GetTransform();
    const Engine::Vec3 at = transform.Position();
    // From 8 to 7.3 the share kept is 0.9125: with the camera at x 0 and the pointer over x 4, the
    // camera moves to 0.35.
    const float keep = next / shown;
    transform.SetPosition({under.x + (at.x - under.x) * keep, under.y + (at.y - under.y) * keep, at.z});
}

void TouchController::MoveCamera(Engine::Vec3 delta, bool fingerDown) {
    Engine::Transform& transform = Camera->GetTransform();
    const Engine::Vec3 p0 = transform.Position();
    Engine::Vec3 position = p0 - delta * Sensitivity;
    remainingDelta = remainingDelta + (position - p0);
    const float f = Engine::Fingers::DampenFactor(Dampening, GetWorld().GetTime().DeltaTime());
    Engine::Vec3 rest = remainingDelta * (1 - f);
    position = p0 + remainingDelta - rest;
    // With all fingers lifted, part of the distance just paid is owed again, so the view glides
    // on: in the case above, inertia 0.5 raises the rest from 0.75 to 0.875.
    if (!fingerDown && Inertia > 0 && Dampening > 0) {
        rest = rest + (remainingDelta - rest) * std::clamp(Inertia, 0.0f, 1.0f);
    }
    remainingDelta = rest;
    transform.SetPosition(position);
}

void TouchController::Guide(const std::vector<const Engine::Finger*>& list) {
    if (list.empty()) return;
    const Engine::Finger& first = *list.front();
    const Engine::Vec2 centre = Engine::Fingers::ScreenCenter(list);
    if (first.Down()) {
        if (Cast(centre, LayerMask) == 0) return;
        downTime = Now();
        // The lesson's pieces can stand partly behind the witch at her first
        // stage; with no other touch to give, the finger finds the piece.
        const Engine::RaycastHit2D* box = nullptr;
        for (int i = 0; i < hitCount && !box; ++i) {
            if (raycastHit2Ds[static_cast<size_t>(i)].Tag() == "Box") box = &raycastHit2Ds[static_cast<size_t>(i)];
        }
        if (!box) return;
        Engine::GameObject* hit = box->Object();
        BoxEntity* piece = hit ? hit->GetComponentInParent<BoxEntity>() : nullptr;
        // The tutorial has the last word: if it refuses the piece, downType is not set to Box and
        // this press starts no drag.
        if (piece && piece->Data() && Tutorial().TouchBox(*piece)) {
            downType = DownType::Box;
            Input()->SetMoveBox(piece);
        }
    } else if (first.Up()) {
        // The release goes to GuideDone instead of UpDoneBox, so the tutorial's drags end on a
        // path of their own.
        if (downType == DownType::Box) Input()->GuideDone(Now() - downTime);
        downType = DownType::Nothing;
    } else if (first.Held() && downType == DownType::Box && first.ScreenDelta() != Engine::Vec2{}) {
        if (Cast(centre, LayerWaterMask) > 0) {
            Input()->SetCurTouchPos({raycastHit2Ds[0].point.x, raycastHit2Ds[0].point.y, 0});
        }
    }
}

}  // namespace Mossvale
