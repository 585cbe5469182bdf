#include "store/StoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "store/AddWorkForm.h"
#include "store/BuyFoodForm.h"
#include "store/GoldEffectForm.h"
#include "store/SpeedForm.h"

namespace Mossvale {

void StoreTypes::Register(Engine::TypeRegistry& types) {
    types.Register<GoldEffectForm>("GoldEffectForm");
    types.Register<SpeedForm>("SpeedForm");
    types.Register<AddWorkForm>("AddWorkForm");
    types.Register<BuyFoodForm>("BuyFoodForm");
}

}  // namespace Mossvale
