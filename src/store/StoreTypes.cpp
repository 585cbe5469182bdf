/*
 * Fills the engine's type registry with the store's components, pairing each C++ class with a
 * string name in a single pass. The compiler does not compare the strings with the classes, so
 * renaming a class leaves its registered name unchanged, and a new component has to be added here
 * by hand.
 */
#include "store/StoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "store/AddWorkForm.h"
#include "store/BuyFoodForm.h"
#include "store/EventDayForm.h"
#include "store/EventGiftForm.h"
#include "store/GoldEffectForm.h"
#include "store/SpeedForm.h"
#include "store/shop/ShopDiamondContext.h"
#include "store/shop/ShopEnergyContext.h"
#include "store/shop/ShopFoodContext.h"
#include "store/shop/ShopForm.h"
#include "store/shop/ShopGoldContext.h"
#include "store/shop/ShopItem.h"
#include "store/shop/ShopResContext.h"
#include "store/shop/ShopTab.h"

namespace Mossvale {

void StoreTypes::Register(Engine::TypeRegistry& types) {
    types.Register<GoldEffectForm>("GoldEffectForm");
    types.Register<SpeedForm>("SpeedForm");
    types.Register<AddWorkForm>("AddWorkForm");
    types.Register<BuyFoodForm>("BuyFoodForm");
    types.Register<ShopForm>("ShopForm");
    types.Register<ShopTab>("ShopTab");
    types.Register<ShopItem>("ShopItem");
    types.Register<ShopResContext>("ShopResContext");
    types.Register<ShopFoodContext>("ShopFoodContext");
    types.Register<ShopEnergyContext>("ShopEnergyContext");
    types.Register<ShopGoldContext>("ShopGoldContext");
    types.Register<ShopDiamondContext>("ShopDiamondContext");
    types.Register<EventGiftForm>("EventGiftForm");
    types.Register<EventDayForm>("EventDayForm");
    // This class has no include line of its own; its declaration comes in through one of the
    // headers above.
    types.Register<EventChoiceForm>("EventChoiceForm");
}

}  // namespace Mossvale
