// The list of normal explore levels (1 to MaxLevel, over the normal slot),
// opened from the island's explore button and portal.
#pragma once
#include "explore/forms/ExploreLevelList.h"

namespace Mossvale {

class ExploreChoiceForm : public ExploreLevelList {
public:
    ExploreChoiceForm() : ExploreLevelList(1, 1) {}

    // Enters the row's level, except the one after a map whose rewards
    // were claimed (the list offers no way on there).
    void GoClick(ExploreItem& row) override;
};

}  // namespace Mossvale
