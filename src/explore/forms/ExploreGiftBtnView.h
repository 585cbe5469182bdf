// The explore screen's adventure gift button: shown at the screen's depth,
// its sparkles sorted just above it.
#pragma once
#include "engine/core/Component.h"

namespace Mossvale {

class ExploreGiftBtnView final : public Engine::Component {
public:
    // Visible; above depth 0 its effects sort at `layer` + 1.
    void Show(int layer);
    void Hide();
    void ChangeDepth(int layer);
};

}  // namespace Mossvale
