// The phone's back gesture on the desktop: Escape presses the background of
// the topmost open form that a tap beside its panel would close, through the
// very button that tap reaches; with no such form it does nothing.
#pragma once
#include "engine/core/Component.h"

namespace TovFramework {
class UIManager;
}

namespace Mossvale {

class BackKey : public Engine::Component {
public:
    // False when no open form closes on a tap on its background.
    static bool Press(TovFramework::UIManager& ui);

protected:
    void Update() override;
};

}  // namespace Mossvale
