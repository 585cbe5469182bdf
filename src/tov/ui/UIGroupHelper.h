// The component on a form group's object that turns the group's depth into
// sorting (the game supplies one that drives its canvas); the default only
// remembers the depth.
#pragma once
#include "engine/core/Component.h"

namespace TovFramework {

class UIGroupHelper : public Engine::Component {
public:
    virtual void SetDepth(int value) { depth = value; }
    int Depth() const { return depth; }

private:
    int depth = 0;
};

}  // namespace TovFramework
