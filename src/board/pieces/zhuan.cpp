#include "board/pieces/zhuan.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"

namespace Mossvale {

void zhuan::Configure(const nlohmann::json& fields) {
    speed = Engine::JsonFields::ReadInt(fields, "speed", speed);
}

// The object's up is its y axis turned by its rotation (degrees, counter-clockwise).
void zhuan::Update() {
    Engine::Transform& t = GetTransform();
    const float turn = t.Rotation() * std::numbers::pi_v<float> / 180.0f;
    const Engine::Vec3 up{-std::sin(turn), std::cos(turn), 0};
    const Engine::Vec3 at = t.Position();
    t.SetPosition({at.x + up.x * speed, at.y + up.y * speed, at.z});
}

}  // namespace Mossvale
