// The fly-over pickups and the shovel. Until they are built no pickup flies.
#pragma once
#include "board/grid/IDropManager.h"
#include "engine/core/Component.h"

namespace Mossvale {

class DropManager : public Engine::Component, public IDropManager {
public:
};

}  // namespace Mossvale
