/*
 * Passes a click on to CutAction, or ignores it when unset.
 */
#include "board/BaseCutPanel.h"

#include "board/BoxEntity.h"

namespace Mossvale {

void BaseCutPanel::CutBtnClick() {
    if (CutAction) CutAction();
}

}  // namespace Mossvale
