/*
 * Hides its object once the summed frame time reaches Delay. The sum returns to zero first, so the
 * next showing gets the full wait.
 */
#include "frame/DelayDisactive.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Mossvale {

void DelayDisactive::Configure(const nlohmann::json& fields) {
    Delay = Engine::JsonFields::ReadFloat(fields, "Delay", Delay);
}

void DelayDisactive::Update() {
    time += GetWorld().GetTime().DeltaTime();
    if (time >= Delay) {
        time = 0;
        GetGameObject().SetActive(false);
    }
}

}  // namespace Mossvale
