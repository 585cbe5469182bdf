#include "explore/ExploreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "explore/ExploreDropForm.h"
#include "explore/forms/ExploreChoiceForm.h"
#include "explore/forms/ExploreForm.h"
#include "explore/forms/ExploreItem.h"
#include "explore/forms/LevelEventForm.h"

namespace Mossvale {

void ExploreTypes::Register(Engine::TypeRegistry& types) {
    types.Register<ExploreDropForm>("ExploreDropForm");
    types.Register<ExploreForm>("ExploreForm");
    types.Register<ExploreChoiceForm>("ExploreChoiceForm");
    types.Register<LevelEventForm>("LevelEventForm");
    types.Register<ExploreItem>("ExploreItem");
}

}  // namespace Mossvale
