/*
 * Turns its object a little further on each Update, at a rate set by Speed and Axis.z.
 */
#include "frame/kits/RotationUtility.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Mossvale {

void RotationUtility::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    Speed = ReadFloat(fields, "Speed", Speed);
    Axis = ReadVec3(fields, "Axis", Axis);
}

void RotationUtility::Update() {
    auto& transform = GetTransform();
    // Scaled by frame time: Speed 100, Axis.z 1 and a 0.02 s frame add 2 degrees.
    transform.SetLocalRotation(transform.LocalRotation() + Axis.z * Speed * GetWorld().GetTime().DeltaTime());
}

}  // namespace Mossvale
