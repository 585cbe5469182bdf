#include "explore/IExploreHelper.h"

#include "explore/EventExploreHelper.h"
#include "explore/ExploreMapHelper.h"
#include "explore/LevelExploreHelper.h"

namespace Mossvale {

IExploreHelper& IExploreHelper::ForLevel(int levelId) {
    // The slots hold no state of their own: one of each serves every level.
    static LevelExploreHelper normal;
    static EventExploreHelper event;
    if (ExploreMapHelper::IsEventLevel(levelId)) return event;
    return normal;
}

}  // namespace Mossvale
