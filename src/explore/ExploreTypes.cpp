#include "explore/ExploreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "explore/ExploreDropForm.h"

namespace Mossvale {

void ExploreTypes::Register(Engine::TypeRegistry& types) { types.Register<ExploreDropForm>("ExploreDropForm"); }

}  // namespace Mossvale
