/*
 * Enters the forms, views and list items of the progression screens in the engine's type registry,
 * each under a text name equal to its class name. Register is one straight run of calls without
 * conditions, and it keeps no state of its own. The includes above it supply the class
 * declarations that the template arguments need.
 */
#include "progression/ProgressionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "progression/ArrowTipForm.h"
#include "progression/MainForm.h"
#include "progression/NewbieForm.h"
#include "progression/TalkForm.h"
#include "progression/mainscreen/MainScreenViews.h"
#include "progression/badges/BadgeItem.h"
#include "progression/badges/BadgesForm.h"
#include "progression/book/ObjectAnimalContext.h"
#include "progression/book/ObjectAnimalItem.h"
#include "progression/book/ObjectForm.h"
#include "progression/book/ObjectLink.h"
#include "progression/book/ObjectLinkBuild.h"
#include "progression/book/ObjectLinkContext.h"
#include "progression/book/ObjectLinkItem.h"
#include "progression/book/ObjectTab.h"
#include "progression/TipItem.h"
#include "progression/orders/OrderAnim.h"
#include "progression/orders/OrderFood.h"
#include "progression/orders/OrderForm.h"
#include "progression/orders/OrderRewardItem.h"
#include "progression/orders/OrderView.h"
#include "progression/orders/OrderViewFood.h"
#include "progression/TipForm.h"
#include "progression/TipMergeForm.h"
#include "progression/tasks/DayReward.h"
#include "progression/tasks/DayTaskForm.h"
#include "progression/tasks/DayTaskItem.h"
#include "progression/tasks/DayTaskReward.h"
#include "progression/tasks/LevelForm.h"
#include "progression/tasks/MainTaskForm.h"
#include "progression/tasks/MainTaskItem.h"
#include "progression/tasks/TaskCompleteForm.h"
#include "progression/tasks/TaskCompleteSpecial.h"
#include "progression/tasks/TaskNewForm.h"
#include "progression/tasks/TaskView.h"
#include "progression/tasks/TaskViewController.h"
#include "progression/tasks/WeekTaskReward.h"
#include "progression/tasks/WeeklyReward.h"

namespace Mossvale {

// The name is a separate string that the compiler cannot compare with the type, so a renamed class
// still builds with its old name here. Whatever looks a type up by text must use exactly this
// spelling. A new class needs both its include and a line in this list.
void ProgressionTypes::Register(Engine::TypeRegistry& types) {
    types.Register<ArrowTipForm>("ArrowTipForm");
    types.Register<TipForm>("TipForm");
    types.Register<TipMergeForm>("TipMergeForm");
    types.Register<TalkForm>("TalkForm");
    types.Register<NewbieForm>("NewbieForm");
    // TalkForm fetches two components of this type, for its left and right speech bubbles.
    types.Register<TipItem>("TipItem");
    types.Register<OrderForm>("OrderForm");
    types.Register<OrderAnim>("OrderAnim");
    types.Register<OrderView>("OrderView");
    types.Register<OrderViewFood>("OrderViewFood");
    types.Register<OrderFood>("OrderFood");
    types.Register<OrderRewardItem>("OrderRewardItem");
    types.Register<MainForm>("MainForm");
    // This view and the four after it have no include bearing their own names, so their
    // declarations come in through a shared header. Searching for a header per class will not find
    // them.
    types.Register<GiftBtnView>("GiftBtnView");
    types.Register<ActivityBtnView>("ActivityBtnView");
    // The spelling is the same in the class and the string; correcting one of them alone would
    // break the match between them.
    types.Register<SugerBtnView>("SugerBtnView");
    types.Register<SugerGiftView>("SugerGiftView");
    types.Register<EventBtnView>("EventBtnView");
    types.Register<TaskView>("TaskView");
    types.Register<TaskViewController>("TaskViewController");
    types.Register<MainTaskForm>("MainTaskForm");
    types.Register<MainTaskItem>("MainTaskItem");
    types.Register<TaskCompleteForm>("TaskCompleteForm");
    types.Register<TaskCompleteSpecial>("TaskCompleteSpecial");
    types.Register<TaskNewForm>("TaskNewForm");
    types.Register<LevelForm>("LevelForm");
    types.Register<DayTaskForm>("DayTaskForm");
    types.Register<DayTaskItem>("DayTaskItem");
    types.Register<DayTaskReward>("DayTaskReward");
    types.Register<DayReward>("DayReward");
    types.Register<WeekTaskReward>("WeekTaskReward");
    types.Register<WeeklyReward>("WeeklyReward");
    types.Register<BadgesForm>("BadgesForm");
    types.Register<BadgeItem>("BadgeItem");
    types.Register<ObjectForm>("ObjectForm");
    types.Register<ObjectTab>("ObjectTab");
    types.Register<ObjectAnimalContext>("ObjectAnimalContext");
    // The build, plant, resource and money contexts also lack includes of their own, unlike
    // ObjectAnimalContext just before them. ObjectLinkContext.h is included although no type of
    // that name is registered.
    types.Register<ObjectBuildContext>("ObjectBuildContext");
    types.Register<ObjectPlantContext>("ObjectPlantContext");
    types.Register<ObjectResContext>("ObjectResContext");
    types.Register<ObjectMoneyContext>("ObjectMoneyContext");
    types.Register<ObjectAnimalItem>("ObjectAnimalItem");
    types.Register<ObjectLink>("ObjectLink");
    types.Register<ObjectLinkBuild>("ObjectLinkBuild");
    types.Register<ObjectLinkItem>("ObjectLinkItem");
}

}  // namespace Mossvale
