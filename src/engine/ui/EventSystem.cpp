/*
 * Turns each frame's touches into press, drag, release and click calls on UI components. Process
 * forgets pointers whose touch is gone, then sends each touch to Press, Move or Release by its
 * phase. What a press finds is kept per touch id, so later frames act on the same objects wherever
 * the finger goes. The scene is kept by pointer after Process, so it must outlive later calls to
 * IsPointerOverUI.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/platform/Input.h"
#include "engine/render/Presentation.h"

namespace Engine {
namespace {

// The first object from `start` upwards with an enabled component that
// handles I, and that component.
template <class I>
std::pair<GameObject*, I*> Handler(GameObject* start) {
    // A handler that is disabled does not stop the climb, so an enabled one higher up can still be
    // found.
    for (GameObject* o = start; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (auto* h = dynamic_cast<I*>(component.get()); h && component->IsActiveAndEnabled()) return {o, h};
        }
    }
    return {nullptr, nullptr};
}

// Calls the first enabled handler on the target itself and does not climb. Callers that want
// bubbling find the target with Handler first.
template <class I, class F>
void Send(GameObject* target, F call) {
    if (!target) return;
    for (const auto& component : target->Components()) {
        if (auto* h = dynamic_cast<I*>(component.get()); h && component->IsActiveAndEnabled()) {
            call(*h);
            return;
        }
    }
}

}  // namespace

void EventSystem::Ref::Set(GameObject* o) {
    object = o;
    // The shared flag lets Get answer null once the object is gone, without touching the object.
    alive = o ? Liveness::Of(*o) : nullptr;
}

EventSystem* EventSystem::Current(const World& world) {
    Presentation* hub = Presentation::Of(world);
    return hub ? &hub->Events() : nullptr;
}

void EventSystem::Press(Pointer& p, Vec2 position) {
    const int id = p.data.pointerId;
    // Clears what the previous press left, such as dragging, while the id is carried over.
    p.data = PointerEventData{};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;
    p.last = position;
    const UiScene::Hit hit = scene->Raycast(position);
    p.over = hit.object != nullptr;
    p.data.pointerCurrentRaycast = hit.object;
    p.data.pressEventCamera = hit.camera;
    auto [downObject, down] = Handler<IPointerDownHandler>(hit.object);
    GameObject* pressed = downObject;
    if (down) down->OnPointerDown(p.data);
    // A control that handles clicks but not downs still has to become the pressed object, or its
    // release could not click it.
    if (!pressed) pressed = Handler<IPointerClickHandler>(hit.object).first;
    p.press.Set(pressed);
    p.drag.Set(Handler<IDragHandler>(hit.object).first);
    p.data.pointerPress = pressed;
    p.data.pointerDrag = p.drag.Get();
    p.data.eligibleForClick = true;
}

void EventSystem::Move(Pointer& p, Vec2 position) {
    // Must come before last is overwritten, or the delta would be zero.
    p.data.delta = position - p.last;
    p.data.position = position;
    p.last = position;
    p.over = scene->Raycast(position).object != nullptr;
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    // Distance is measured from the press, so slow movement adds up: at 4 pixels a frame the drag
    // begins on the third frame, at 12. The dragging flag keeps the begin call to one per press.
    if (!p.data.dragging && Vec2::Distance(position, p.data.pressPosition) >= DragThreshold) {
        p.data.dragging = true;
        Send<IBeginDragHandler>(Handler<IBeginDragHandler>(drag).first, [&](auto& h) { h.OnBeginDrag(p.data); });
        GameObject* press = p.press.Get();
        // The pressed object gets its up call now and is forgotten, so Release sends it neither a
        // second up nor a click. When press and drag are the same object, it stays pressed and can
        // still be clicked.
        if (press && press != drag) {
            Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            p.press.Set(nullptr);
            p.data.pointerPress = nullptr;
        }
    }
    if (p.data.dragging && (p.data.delta.x != 0 || p.data.delta.y != 0)) {
        Send<IDragHandler>(drag, [&](auto& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::Release(Pointer& p, Vec2 position) {
    // The last step counts as a move, so it can still start or continue a drag before the drag is
    // ended below.
    if (position.x != p.last.x || position.y != p.last.y) Move(p, position);
    const UiScene::Hit hit = scene->Raycast(position);
    p.data.pointerCurrentRaycast = hit.object;
    GameObject* press = p.press.Get();
    Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p.data); });
    // The object that would take a click under the release point must be the pressed one, so
    // sliding off a button before lifting does not click it.
    if (press && p.data.eligibleForClick && Handler<IPointerClickHandler>(hit.object).first == press) {
        Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging) {
        if (GameObject* drag = p.drag.Get()) {
            Send<IEndDragHandler>(Handler<IEndDragHandler>(drag).first, [&](auto& h) { h.OnEndDrag(p.data); });
        }
    }
    p.over = hit.object != nullptr;
}

void EventSystem::Process(const Input& input, const UiScene& collected) {
    scene = &collected;
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool present = false;
        for (const auto& t : input.Touches()) present = present || t.id == it->first;
        // An ended touch keeps its pointer until the next Process, so the queries still answer for
        // it in the release frame.
        it = present ? std::next(it) : pointers.erase(it);
    }
    for (const auto& touch : input.Touches()) {
        // Must be read before the lookup below, which inserts a missing pointer.
        const bool fresh = !pointers.contains(touch.id);
        Pointer& p = pointers[touch.id];
        if (fresh && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
            // Down and up within one frame: a press, then its release.
            p.data.pointerId = touch.id;
            Press(p, touch.position);
            p.data.pointerId = touch.id;
        }
        switch (touch.phase) {
            case TouchPhase::Began:
                p.data.pointerId = touch.id;
                Press(p, touch.position);
                p.data.pointerId = touch.id;
                break;
            case TouchPhase::Moved: Move(p, touch.position); break;
            // The finger is still, but the UI under it may have changed.
            case TouchPhase::Stationary: p.over = scene->Raycast(touch.position).object != nullptr; break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: Release(p, touch.position); break;
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.over;
}

bool EventSystem::IsPointerOverUI(Vec2 screen) const { return scene && scene->Raycast(screen).object != nullptr; }

GameObject* EventSystem::PressedObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.press.Get();
}

}  // namespace Engine
