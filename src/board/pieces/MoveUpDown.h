// Bobs an object placed in a template up and down for as long as it is
// enabled: its local y starts at StartValue and swings to EndValue and back,
// MoveTime seconds each way.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/render/Tween.h"

namespace Mossvale {

class MoveUpDown : public Engine::Component {
public:
    float EndValue = 0;
    float MoveTime = 1;
    float StartValue = 0;

    void Configure(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr tween;
};

}  // namespace Mossvale
