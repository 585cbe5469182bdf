/*
 * Passes a long press to the manager with the box's id and cell.
 */
#include "explore/boxes/LevelBoxKinds.h"

#include "explore/ExploreManager.h"

namespace Mossvale {

void LevelBoxGatherEntity::LongPress() {
    if (manager && data) manager->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
