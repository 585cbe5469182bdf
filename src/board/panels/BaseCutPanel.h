// The action panel of the piece the player tapped (build or remove, cut,
// harvest, sell): its button runs the action the panel manager wired to
// the piece. At most one of them shows on the main board at a time.
#pragma once
#include <functional>

#include "board/panels/BaseWuiPanel.h"
#include "engine/core/Liveness.h"

namespace Mossvale {

class BoxEntity;

class BaseCutPanel : public BaseWuiPanel {
public:
    std::function<void()> CutAction;
    // The piece the panel is shown for; none once that piece has gone.
    Engine::WeakRef<BoxEntity> Box;
    // Whatever the panel floats over (an island piece or an explore box);
    // none once it has gone.
    Engine::WeakRef<Engine::Component> Owner;

    virtual void CutBtnClick();
};

}  // namespace Mossvale
