// The world panels above pieces. Until they are built none is shown; the
// base answers every request.
#pragma once
#include "engine/Component.h"
#include "board/IWuiManager.h"

namespace Mossvale {

class WuiManager : public Engine::Component, public IWuiManager {
public:
};

}  // namespace Mossvale
