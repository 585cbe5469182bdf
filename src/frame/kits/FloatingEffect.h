// Bobs an object up and down around where it stood when it started (a
// floating bubble or marker). The step is per frame, not per second.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Mossvale {

class FloatingEffect : public Engine::Component {
public:
    float radian = 0;
    float perRadian = 0.03f;
    float radius = 0.8f;

    void Configure(const nlohmann::json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vec3 oldPos{};
};

}  // namespace Mossvale
