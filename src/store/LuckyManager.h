// The lucky draw and the timed packs. Until they are built no pack is offered.
#pragma once
#include "engine/core/Component.h"
#include "store/ILuckyManager.h"

namespace Mossvale {

class LuckyManager : public Engine::Component, public ILuckyManager {
public:
    void Init() {}
};

}  // namespace Mossvale
