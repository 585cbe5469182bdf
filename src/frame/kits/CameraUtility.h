// Fits an orthographic camera to a fixed world width, whatever the shape of
// the screen (portrait phones of every ratio see the same island width).
#pragma once

namespace Engine { class Camera; }

namespace Mossvale {

class CameraUtility {
public:
    // The camera's half-height becomes size * 0.5 / (screen width / height).
    static void FixedWidth(Engine::Camera& camera, float size);
};

}  // namespace Mossvale
