/*
 * Adds up frame time and switches its object off when the total reaches Delay.
 */
#include "frame/kits/DelayDisactive.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Mossvale {

void DelayDisactive::Configure(const nlohmann::json& fields) {
    Delay = Engine::JsonFields::ReadFloat(fields, "Delay", Delay);
}

void DelayDisactive::Update() {
    time += GetWorld().GetTime().DeltaTime();
    // With the default Delay of 0 this already holds on the first update after enabling.
    if (time >= Delay) {
        time = 0;
        GetGameObject().SetActive(false);
    }
}

}  // namespace Mossvale
