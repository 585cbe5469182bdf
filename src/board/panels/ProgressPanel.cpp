/*
 * Hands the counts to the bar and keeps them, so they can be read even without a bar.
 */
#include "board/panels/ProgressPanel.h"

#include "board/panels/WuiParts.h"
#include "frame/startup/ProgreeView.h"

namespace Mossvale {

void ProgressPanel::Awake() { progree = WuiParts::Get<ProgreeView>(GetGameObject(), "ProgreeView"); }

void ProgressPanel::Show(int max, int left) {
    maxShown = max;
    leftShown = left;
    if (progree) progree->Init(max, left);
}

}  // namespace Mossvale
