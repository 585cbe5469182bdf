/*
 * Checks the first touch against the event system; the overload for a world finds both objects
 * through its presentation and hands them on.
 */
#include "frame/kits/UIUtility.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Presentation.h"
#include "engine/ui/EventSystem.h"

namespace Mossvale {

bool UIUtility::IsPointerOverGameObject(const Engine::Input& input, const Engine::EventSystem& events) {
    // Has to come first, because front() needs at least one touch.
    if (input.TouchCount() == 0) return false;
    const auto& first = input.Touches().front();
    return first.phase == Engine::TouchPhase::Began && events.IsPointerOverGameObject(first.id);
}

bool UIUtility::IsPointerOverGameObject(const Engine::World& world) {
    auto* hub = Engine::Presentation::Of(world);
    if (!hub) return false;
    return IsPointerOverGameObject(hub->App().GetInput(), hub->Events());
}

}  // namespace Mossvale
