/*
 * Derives a camera's half-height from a wanted width and the screen's shape, leaving the camera
 * unchanged when a screen side is not positive.
 */
#include "frame/kits/CameraUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"

namespace Mossvale {

void CameraUtility::FixedWidth(Engine::Camera& camera, float size) {
    const auto* hub = Engine::Presentation::Of(camera.GetWorld());
    const Engine::Vec2 screen = hub ? hub->ScreenSize() : Engine::Vec2{540, 960};
    if (screen.x <= 0 || screen.y <= 0) return;
    // On a 540 by 960 screen the ratio is 0.5625, so size 9 gives 4.5 / 0.5625 = 8.
    camera.SetOrthographicSize(size * 0.5f / (screen.x / screen.y));
}

}  // namespace Mossvale
