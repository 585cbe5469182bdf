#include "store/StoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "store/GoldEffectForm.h"

namespace Mossvale {

void StoreTypes::Register(Engine::TypeRegistry& types) { types.Register<GoldEffectForm>("GoldEffectForm"); }

}  // namespace Mossvale
