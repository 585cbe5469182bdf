// The animals' food orders. Until they are built there is no order to
// create or fetch; Init takes the saved order record as it stands.
#pragma once
#include "engine/core/Component.h"

namespace Mossvale {

class OrderManager : public Engine::Component {
public:
    void Init() {}
};

}  // namespace Mossvale
