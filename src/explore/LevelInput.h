// The explore map's camera as the explore manager and the arrows reach it:
// entered with the scene's camera when a level starts and closed when it is
// left (the camera is still read after the close, to be stored); its
// position and zoom are what the map's record saves. The zoom is the
// camera's orthographic size. The finger handling comes with the explore
// touch input.
#pragma once
#include <optional>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Mossvale {

class LevelInput {
public:
    void Enter(Engine::Camera* camera);
    void Close() { entered = false; }
    // Between Enter and Close.
    bool Entered() const { return entered; }

    // The camera of the last level entered while its scene is there; none otherwise.
    Engine::Camera* InputCamera() const { return inputCamera.Get(); }
    // World x and y of the camera and, as z, its zoom; none without a camera.
    std::optional<Engine::Vec3> CameraPos() const;
    // Puts the camera at (x, y, 0) with zoom z.
    void SetCameraPos(Engine::Vec3 pos);
    float Zoom() const;
    void SetZoom(float zoom);
    // Glides the camera to `pos` over `seconds`.
    void MoveCamera(Engine::Vec3 pos, float seconds);

private:
    Engine::WeakRef<Engine::Camera> inputCamera;
    bool entered = false;
};

}  // namespace Mossvale
