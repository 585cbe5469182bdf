// A tab button of the shop windows (main, explore and activity): its
// selected and unselected looks and its red dot. Selecting it plays the tab
// sound and reports the page view (tab index + 5).
#pragma once
#include "frame/kits/LookTab.h"

namespace Mossvale {

class ShopTab : public LookTab {
public:
    static constexpr int PageOffset = 5;

    void Selected(bool enable) override;
    void SetTip(bool enable) { SetDot(enable); }
};

}  // namespace Mossvale
