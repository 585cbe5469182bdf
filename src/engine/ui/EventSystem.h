// Routes each pointer to the UI: a press goes to the topmost graphic that
// takes touches (by canvas order, then drawing order) and bubbles up to the
// first object that handles it; a release over the same object clicks it;
// moving past the drag threshold starts a drag (and cancels the click when
// the press and the drag went to different objects). Also answers whether
// a pointer or a screen point is over the UI.
#pragma once
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiScene.h"

namespace Engine {

class Input;
class World;

class EventSystem {
public:
    static constexpr float DragThreshold = 10;  // pixels

    // Handles this frame's touches against the collected scene.
    void Process(const Input& input, const UiScene& scene);

    // Whether the pointer (a finger id; the mouse is 0) is over a graphic
    // that takes touches, as of this frame.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    bool IsPointerOverUI(Vec2 screen) const;
    // The object the pointer's press went to, or null.
    GameObject* PressedObject(int pointerId = 0) const;

    static EventSystem* Current(const World& world);

private:
    struct Ref {
        GameObject* object = nullptr;
        std::shared_ptr<const bool> alive;
        GameObject* Get() const { return object && alive && *alive ? object : nullptr; }
        void Set(GameObject* o);
    };
    struct Pointer {
        PointerEventData data;
        Ref press, drag;
        bool over = false;
        Vec2 last;
    };
    void Press(Pointer& p, Vec2 position);
    void Move(Pointer& p, Vec2 position);
    void Release(Pointer& p, Vec2 position);

    const UiScene* scene = nullptr;
    std::map<int, Pointer> pointers;
};

}  // namespace Engine
