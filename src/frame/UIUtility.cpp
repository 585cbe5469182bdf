/*
 * Tells whether a touch that has just begun lies over an object, either from a given input and
 * event system or from those of the world's presentation hub, with false when there is no hub.
 */
#include "frame/UIUtility.h"

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Presentation.h"

namespace Mossvale {

bool UIUtility::IsPointerOverGameObject(const Engine::Input& input, const Engine::EventSystem& events) {
    if (input.TouchCount() == 0) return false;
    const auto& first = input.Touches().front();
    // Just the front touch counts, and just in its Began phase: a finger held or moving over an
    // object gives false.
    return first.phase == Engine::TouchPhase::Began && events.IsPointerOverGameObject(first.id);
}

bool UIUtility::IsPointerOverGameObject(const Engine::World& world) {
    auto* hub = Engine::Presentation::Of(world);
    if (!hub) return false;
    return IsPointerOverGameObject(hub->App().GetInput(), hub->Events());
}

}  // namespace Mossvale
