// The board camera as the wallet's game start places it. The base has no
// camera to move.
#pragma once

namespace Mossvale {

class IInputManager {
public:
    virtual ~IInputManager() = default;

    // Puts the board camera at (x, y); the touch controller keeps it in bounds.
    virtual void SetCameraPos(float x, float y) { (void)x, (void)y; }
};

}  // namespace Mossvale
