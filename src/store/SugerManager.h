// The candy and February events. Until they are built neither event runs.
#pragma once
#include "engine/core/Component.h"
#include "store/ISugerManager.h"

namespace Mossvale {

class SugerManager : public Engine::Component, public ISugerManager {
public:
    void Init() {}
    bool IsDoing() const override { return isDoing; }
    bool isDoing = false;
};

}  // namespace Mossvale
