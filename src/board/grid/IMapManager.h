// The board calls the wallet makes when a level-up opens a side mode, the
// touch controller's taps on the witch and the portals, and the orders'
// news for their animals. The base has no witch, portals or animals, so it
// does nothing.
#pragma once

namespace Engine {
class GameObject;
}

namespace Mossvale {

class IMapManager {
public:
    virtual ~IMapManager() = default;

    // Refreshes the portal of that side mode (1 activity, 2 explore), moves
    // the camera to it and points at it; an index without a portal does nothing.
    virtual void MoveToActivity(int index) { (void)index; }
    // A tap on the witch.
    virtual void ClickWitch() {}
    // A tap on a side-mode portal; `portal` is the touched object.
    virtual void ClickActivity(Engine::GameObject& portal) { (void)portal; }
    // The animal of that box id shows its order's state.
    virtual void ChangeAnimalState(int id) { (void)id; }
};

}  // namespace Mossvale
