// Whether the touch that starts this frame lands on the interface, so world
// input (the board's drag and tap) can leave it to the forms.
#pragma once

namespace Engine {
class EventSystem;
class Input;
class World;
}  // namespace Engine

namespace Mossvale {

class UIUtility {
public:
    // True only on the first frame of the first touch, when the event
    // system reports that finger over an interface element.
    static bool IsPointerOverGameObject(const Engine::Input& input, const Engine::EventSystem& events);
    // The same through the world's presentation; false without one.
    static bool IsPointerOverGameObject(const Engine::World& world);
};

}  // namespace Mossvale
