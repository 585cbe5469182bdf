/*
 * Turns its object about the z axis at a configured rate, scaled by frame time so that the speed
 * does not depend on the frame rate.
 */
#include "frame/RotationUtility.h"

#include <nlohmann/json.hpp>

#include "engine/JsonFields.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Mossvale {

void RotationUtility::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    Speed = ReadFloat(fields, "Speed", Speed);
    Axis = ReadVec3(fields, "Axis", Axis);
}

void RotationUtility::Update() {
    auto& transform = GetTransform();
    // Axis.x and Axis.y have no effect here. With Axis.z 1 and Speed 90, a frame of 0.5 seconds
    // adds 45.
    transform.SetLocalRotation(transform.LocalRotation() + Axis.z * Speed * GetWorld().GetTime().DeltaTime());
}

}  // namespace Mossvale
