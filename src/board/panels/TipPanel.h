// The hint over an unbuilt building that it is to be built; everything it
// shows comes from its template.
#pragma once
#include "board/panels/BaseWuiPanel.h"

namespace Mossvale {

class TipPanel : public BaseWuiPanel {};

}  // namespace Mossvale
