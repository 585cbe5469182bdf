// A pool of reusable instances per concrete type. Acquire takes a released
// instance when there is one (a new one otherwise); Release runs Clear and
// keeps the instance for the next Acquire of the same type. AcquireShared
// answers a shared handle that releases the instance here when its last copy
// goes (or deletes it when the pool is gone by then). Safe from any thread.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "tov/core/IReference.h"

namespace TovFramework {

class ReferencePool {
public:
    template <class T>
    std::unique_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T>);
        static_assert(std::is_default_constructible_v<T>);
        {
            std::lock_guard lock(mutex);
            ++acquired;
            auto found = unused.find(std::type_index(typeid(T)));
            if (found != unused.end() && !found->second.empty()) {
                IReference* raw = found->second.back().release();
                found->second.pop_back();
                return std::unique_ptr<T>(static_cast<T*>(raw));
            }
        }
        return std::make_unique<T>();
    }

    template <class T>
    std::shared_ptr<T> AcquireShared() {
        std::weak_ptr<ReferencePool*> pool = self;
        return std::shared_ptr<T>(Acquire<T>().release(), [pool](T* raw) {
            std::unique_ptr<IReference> owned(raw);
            if (auto alive = pool.lock()) (*alive)->Release(std::move(owned));
        });
    }

    ReferencePool() = default;
    ReferencePool(const ReferencePool&) = delete;
    ReferencePool& operator=(const ReferencePool&) = delete;

    // Clears the instance and keeps it by its dynamic type. Null is ignored.
    void Release(std::unique_ptr<IReference> reference);

    template <class T>
    std::size_t UnusedCount() const {
        std::lock_guard lock(mutex);
        auto found = unused.find(std::type_index(typeid(T)));
        return found == unused.end() ? 0 : found->second.size();
    }
    std::size_t AcquiredCount() const;
    std::size_t ReleasedCount() const;
    // Drops every kept instance.
    void ClearAll();

private:
    mutable std::mutex mutex;
    std::map<std::type_index, std::vector<std::unique_ptr<IReference>>> unused;
    std::size_t acquired = 0;
    std::size_t released = 0;
    // What the shared handles reach the pool through; gone first with the pool.
    std::shared_ptr<ReferencePool*> self = std::make_shared<ReferencePool*>(this);
};

}  // namespace TovFramework
