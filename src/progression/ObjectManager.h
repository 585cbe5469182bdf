// The collection book. Until it is built nothing is unlocked; Init takes the
// saved record as it stands.
#pragma once
#include "engine/core/Component.h"

namespace Mossvale {

class ObjectManager : public Engine::Component {
public:
    void Init() {}
};

}  // namespace Mossvale
