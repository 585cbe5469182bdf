/*
 * Takes instances back for reuse under the mutex that also guards the counters.
 */
#include "tov/core/ReferencePool.h"

namespace TovFramework {

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
    if (!reference) return;
    // Runs outside the lock, so a Clear that releases another reference here does not deadlock.
    reference->Clear();
    const std::type_index type(typeid(*reference));
    std::lock_guard lock(mutex);
    ++released;
    unused[type].push_back(std::move(reference));
}

std::size_t ReferencePool::AcquiredCount() const {
    std::lock_guard lock(mutex);
    return acquired;
}

std::size_t ReferencePool::ReleasedCount() const {
    std::lock_guard lock(mutex);
    return released;
}

void ReferencePool::ClearAll() {
    std::lock_guard lock(mutex);
    unused.clear();
}

}  // namespace TovFramework
