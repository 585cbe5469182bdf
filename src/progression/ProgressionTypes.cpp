#include "progression/ProgressionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "progression/ArrowTipForm.h"
#include "progression/TalkForm.h"
#include "progression/TipItem.h"
#include "progression/orders/OrderAnim.h"
#include "progression/orders/OrderFood.h"
#include "progression/orders/OrderForm.h"
#include "progression/orders/OrderRewardItem.h"
#include "progression/orders/OrderView.h"
#include "progression/orders/OrderViewFood.h"
#include "progression/TipForm.h"
#include "progression/TipMergeForm.h"

namespace Mossvale {

void ProgressionTypes::Register(Engine::TypeRegistry& types) {
    types.Register<ArrowTipForm>("ArrowTipForm");
    types.Register<TipForm>("TipForm");
    types.Register<TipMergeForm>("TipMergeForm");
    types.Register<TalkForm>("TalkForm");
    types.Register<TipItem>("TipItem");
    types.Register<OrderForm>("OrderForm");
    types.Register<OrderAnim>("OrderAnim");
    types.Register<OrderView>("OrderView");
    types.Register<OrderViewFood>("OrderViewFood");
    types.Register<OrderFood>("OrderFood");
    types.Register<OrderRewardItem>("OrderRewardItem");
}

}  // namespace Mossvale
