/*
 * Runs the wired action on a click, if one is set.
 */
#include "board/panels/BaseCutPanel.h"

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

void BaseCutPanel::CutBtnClick() {
    if (CutAction) CutAction();
}

}  // namespace Mossvale
