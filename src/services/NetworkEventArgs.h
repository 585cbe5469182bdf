// A save-server result for the settings form: whether it succeeded, and
// whether the server held no progress for the account (a new server
// account, which earns the login reward).
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class NetworkEventArgs final : public TovFramework::EventArgsOf<NetworkEventArgs> {
public:
    static std::unique_ptr<NetworkEventArgs> Create(TovFramework::EventPool& pool, bool suc, bool reward) {
        auto args = pool.Acquire<NetworkEventArgs>();
        args->Suc = suc;
        args->Reward = reward;
        return args;
    }
    // Create sets both values again, so nothing needs resetting.
    void Clear() override {}

    bool Suc = false;
    bool Reward = false;
};

}  // namespace Mossvale
