/*
 * Reports a page view only when the tab is being selected, then lets LookTab handle either state.
 */
#include "store/shop/ShopTab.h"

#include "frame/startup/Mossvale.h"
#include "services/EventSDKController.h"

namespace Mossvale {

void ShopTab::Selected(bool enable) {
    if (enable) {
        if (auto* analytics = Mossvale::EventSDKController) analytics->PageShow(Index + PageOffset);
    }
    LookTab::Selected(enable);
}

}  // namespace Mossvale
