// The explore levels. Until they are built no level can be entered.
#pragma once
#include "engine/Component.h"

namespace Mossvale {

class ExploreManager : public Engine::Component {
public:
    void Init() {}
};

}  // namespace Mossvale
