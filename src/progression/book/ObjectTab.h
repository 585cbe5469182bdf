// A tab of the collection book: its selected and unselected looks and the
// red dot of its category's waiting rewards.
#pragma once
#include "frame/kits/LookTab.h"

namespace Mossvale {

class ObjectTab : public LookTab {
public:
    void ShowTip(bool show) { SetDot(show); }
};

}  // namespace Mossvale
