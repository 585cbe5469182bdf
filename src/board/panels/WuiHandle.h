// One hand-over of a shared world panel to an owner. The panel counts its
// hand-overs, so an owner whose panel was taken away and given to another
// sees that its handle is stale and leaves the panel alone.
#pragma once
#include <cstdint>

#include "board/panels/BaseWuiPanel.h"

namespace Mossvale {

struct WuiHandle {
    BaseWuiPanel* panel = nullptr;
    std::uint64_t serial = 0;

    bool Current() const { return panel && panel->Serial() == serial; }
};

}  // namespace Mossvale
