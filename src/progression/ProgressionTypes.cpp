#include "progression/ProgressionTypes.h"

#include "engine/TypeRegistry.h"
#include "progression/TipForm.h"

namespace Mossvale {

void ProgressionTypes::Register(Engine::TypeRegistry& types) { types.Register<TipForm>("TipForm"); }

}  // namespace Mossvale
