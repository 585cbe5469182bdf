// Moves the object it is placed on along the object's own up direction by
// `speed` units every frame (a step per frame, not scaled by the frame's
// length): the drifting parts of scenes and templates.
#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace Mossvale {

class zhuan : public Engine::Component {
public:
    std::int32_t speed = 0;

    void Configure(const nlohmann::json& fields) override;

protected:
    void Update() override;
};

}  // namespace Mossvale
