// Switches its object off a fixed time after each time it is switched on
// (short-lived effects and hints that are reused rather than destroyed).
#pragma once
#include "engine/core/Component.h"

namespace Mossvale {

class DelayDisactive : public Engine::Component {
public:
    float Delay = 0;  // seconds of game time

    void Configure(const nlohmann::json& fields) override;

protected:
    void OnEnable() override { time = 0; }
    void Update() override;

private:
    float time = 0;
};

}  // namespace Mossvale
