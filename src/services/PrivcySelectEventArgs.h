// The platform's privacy dialog answered: whether the player agreed. The
// splash shows its tick mark by it.
#pragma once
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class PrivcySelectEventArgs final : public TovFramework::EventArgsOf<PrivcySelectEventArgs> {
public:
    void Clear() override { Agree = false; }
    bool Agree = false;
};

}  // namespace Mossvale
