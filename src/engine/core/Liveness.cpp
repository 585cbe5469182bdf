/*
 * Finds the object's token or adds one, so repeated calls share one flag.
 */
#include "engine/core/Liveness.h"

#include "engine/core/GameObject.h"

namespace Engine {

std::shared_ptr<const bool> Liveness::Of(GameObject& object) {
    auto* token = object.GetComponent<Liveness>();
    if (!token) token = object.AddComponent<Liveness>();
    return token->alive;
}

}  // namespace Engine
