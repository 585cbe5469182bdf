// A platform sign-in answered: success with the account's token in Info, or
// failure with the platform's text in Info. The token is a secret: it goes
// to the save-server login and is never logged or shown.
#pragma once
#include <memory>
#include <string>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class LoginEventArgs final : public EventArgsOf<LoginEventArgs> {
public:
    static std::unique_ptr<LoginEventArgs> Create(EventPool& pool, bool suc, std::string info) {
        auto args = pool.Acquire<LoginEventArgs>();
        args->Suc = suc;
        args->Info = std::move(info);
        return args;
    }
    // The token does not wait in the pool for the next sign-in.
    void Clear() override { Info.clear(); }

    bool Suc = false;
    std::string Info;
};

}  // namespace TovFramework
