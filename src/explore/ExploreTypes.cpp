/*
 * Ties each explore component class to a text name in the type registry it is given, so that a
 * template naming a component by type can be matched to its C++ class. It keeps no state of its
 * own and runs straight through, one registration per class. A new component that templates should
 * name needs its header included here and a line in Register.
 */
#include "explore/ExploreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "explore/ExploreDropForm.h"
#include "explore/forms/ExploreChoiceForm.h"
#include "explore/forms/ExploreEndForm.h"
#include "explore/forms/ExploreForm.h"
#include "explore/forms/ExploreGiftBtnView.h"
#include "explore/forms/ExploreItem.h"
#include "explore/forms/ExploreTargetView.h"
#include "explore/forms/LevelEventForm.h"
#include "explore/orders/ExploreOrderCells.h"
#include "explore/orders/ExploreOrderForm.h"
#include "explore/orders/ExploreOrderPanel.h"
#include "explore/orders/ExploreOrderView.h"
#include "explore/entities/EnemyHelper.h"
#include "explore/panels/EnemyPanel.h"
#include "explore/panels/WMinePanel.h"
#include "explore/panels/WRemovePanel.h"
#include "explore/panels/WTimePanel.h"
#include "explore/shop/ExploreEnergyContext.h"
#include "explore/shop/ExploreShopForm.h"
#include "explore/tasks/ExploreTaskForm.h"
#include "explore/tasks/ExploreTaskItem.h"
#include "explore/tasks/ExploreTaskReward.h"
#include "explore/tasks/StarItem.h"

namespace Mossvale {

// Every name is spelled exactly like its class, but it is a plain string that the compiler cannot
// compare with the class. Renaming a class therefore leaves the string as it was, and changing the
// string means changing the templates that use it.
void ExploreTypes::Register(Engine::TypeRegistry& types) {
    types.Register<ExploreDropForm>("ExploreDropForm");
    types.Register<ExploreForm>("ExploreForm");
    types.Register<ExploreChoiceForm>("ExploreChoiceForm");
    types.Register<LevelEventForm>("LevelEventForm");
    types.Register<ExploreItem>("ExploreItem");
    types.Register<ExploreEndForm>("ExploreEndForm");
    types.Register<ExploreTargetView>("ExploreTargetView");
    types.Register<ExploreOrderForm>("ExploreOrderForm");
    types.Register<ExploreOrderView>("ExploreOrderView");
    types.Register<ExploreOrderPanel>("ExploreOrderPanel");
    // This class, ExploreOrderReward and BagItem have no header of their own name among the
    // includes; their declarations arrive through the other headers, so an include that looks
    // unneeded may still be required.
    types.Register<ExploreOrderNeed>("ExploreOrderNeed");
    types.Register<ExploreOrderReward>("ExploreOrderReward");
    types.Register<BagItem>("BagItem");
    types.Register<ExploreTaskForm>("ExploreTaskForm");
    types.Register<ExploreTaskItem>("ExploreTaskItem");
    types.Register<ExploreTaskReward>("ExploreTaskReward");
    types.Register<StarItem>("StarItem");
    types.Register<WMinePanel>("WMinePanel");
    types.Register<WTimePanel>("WTimePanel");
    types.Register<WRemovePanel>("WRemovePanel");
    types.Register<EnemyPanel>("EnemyPanel");
    types.Register<EnemyHelper>("EnemyHelper");
    types.Register<ExploreShopForm>("ExploreShopForm");
    types.Register<ExploreEnergyContext>("ExploreEnergyContext");
    types.Register<ExploreGiftBtnView>("ExploreGiftBtnView");
}

}  // namespace Mossvale
