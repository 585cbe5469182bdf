// Sizes its image to the sprite's own size when the object is made, so a
// template need not repeat every picture's dimensions.
#pragma once
#include "engine/core/Component.h"

namespace Mossvale {

class UISetNativeSize : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Mossvale
