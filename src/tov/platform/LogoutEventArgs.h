// The platform account signed out.
#pragma once
#include <memory>

#include "tov/core/EventPool.h"
#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class LogoutEventArgs final : public EventArgsOf<LogoutEventArgs> {
public:
    static std::unique_ptr<LogoutEventArgs> Create(EventPool& pool) { return pool.Acquire<LogoutEventArgs>(); }
    // The event adds no fields of its own, so there is nothing to reset before an instance is used
    // again.
    void Clear() override {}
};

}  // namespace TovFramework
