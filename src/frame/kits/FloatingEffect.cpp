/*
 * Remembers the starting position once, then places the object at a cosine offset from it every
 * frame, so rounding never accumulates into drift.
 */
#include "frame/kits/FloatingEffect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"

namespace Mossvale {

void FloatingEffect::Configure(const nlohmann::json& fields) {
    using namespace Engine::JsonFields;
    radian = ReadFloat(fields, "radian", radian);
    perRadian = ReadFloat(fields, "perRadian", perRadian);
    radius = ReadFloat(fields, "radius", radius);
}

void FloatingEffect::Start() { oldPos = GetTransform().Position(); }

void FloatingEffect::Update() {
    radian += perRadian;
    // With the defaults the first frame already lifts the object by cos(0.03) * 0.8, about 0.8.
    GetTransform().SetPosition(oldPos + Engine::Vec3{0, std::cos(radian) * radius, 0});
}

}  // namespace Mossvale
