// The board calls the wallet makes when a level-up opens a side mode. The
// base has no side-mode portals, so it moves nothing.
#pragma once

namespace Mossvale {

class IMapManager {
public:
    virtual ~IMapManager() = default;

    // Refreshes the portal of that side mode (1 activity, 2 explore), moves
    // the camera to it and points at it; an index without a portal does nothing.
    virtual void MoveToActivity(int index) { (void)index; }
};

}  // namespace Mossvale
