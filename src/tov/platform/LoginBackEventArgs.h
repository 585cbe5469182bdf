// A platform's report that the player came back signed in, with the
// experience it brings. No platform of ours sends it; the main island's
// procedure listens and does nothing with it.
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class LoginBackEventArgs final : public EventArgsOf<LoginBackEventArgs> {
public:
    static std::unique_ptr<LoginBackEventArgs> Create(EventPool& pool, int exp) {
        auto args = pool.Acquire<LoginBackEventArgs>();
        args->Exp = exp;
        return args;
    }
    void Clear() override {}

    int Exp = 0;
};

}  // namespace TovFramework
