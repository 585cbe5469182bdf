// The collection book. Until it is built it hears every discovery the board
// reports and records none; Init takes the saved record as it stands.
#pragma once
#include "engine/core/Component.h"
#include "progression/IObjectManager.h"

namespace Mossvale {

class ObjectManager : public Engine::Component, public IObjectManager {
public:
    void Init() {}
};

}  // namespace Mossvale
