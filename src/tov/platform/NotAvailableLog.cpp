/*
 * Remembers each kind in a set under the mutex, and writes the log line only after releasing it.
 */
#include "tov/platform/NotAvailableLog.h"

#include "engine/core/Log.h"

namespace TovFramework {

void NotAvailableLog::Note(const std::string& kind) {
    {
        std::lock_guard lock(mutex);
        if (!noted.insert(kind).second) return;
    }
    Engine::Log::Info(layer + ": '" + kind + "' is not available on this computer.");
}

}  // namespace TovFramework
