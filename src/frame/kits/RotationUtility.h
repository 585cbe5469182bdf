// Spins an object steadily (halos, sun rays behind rewards). The world is
// flat, so only the view axis's part of Axis turns the object.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Mossvale {

class RotationUtility : public Engine::Component {
public:
    float Speed = 100;  // degrees per second per axis unit
    Engine::Vec3 Axis{};

    void Configure(const nlohmann::json& fields) override;

protected:
    void Update() override;
};

}  // namespace Mossvale
