#include "progression/ProgressionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "progression/ArrowTipForm.h"
#include "progression/TipForm.h"
#include "progression/TipMergeForm.h"

namespace Mossvale {

void ProgressionTypes::Register(Engine::TypeRegistry& types) {
    types.Register<ArrowTipForm>("ArrowTipForm");
    types.Register<TipForm>("TipForm");
    types.Register<TipMergeForm>("TipMergeForm");
}

}  // namespace Mossvale
