// A pool of reusable objects of one type, reached through handles: a handle
// to an object that has gone back to the pool reads as empty, so a stale use
// shows up as "nothing there" instead of touching someone else's object.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TovFramework {

struct PoolHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never live
    explicit operator bool() const { return generation != 0; }
    bool operator==(const PoolHandle&) const = default;
};

template <class T>
class ObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Factory create, Hook onSpawn = {}, Hook onUnspawn = {}, std::size_t capacity = SIZE_MAX)
        : create(std::move(create)), onSpawn(std::move(onSpawn)), onUnspawn(std::move(onUnspawn)), capacity(capacity) {}

    PoolHandle Spawn() {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        Slot& slot = slots[index];
        if (!slot.object) slot.object = create();
        slot.live = true;
        if (++slot.generation == 0) slot.generation = 1;
        if (onSpawn) onSpawn(*slot.object);
        return {index, slot.generation};
    }

    // Null for a stale or empty handle.
    T* Get(PoolHandle handle) const {
        if (!handle || handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.live && slot.generation == handle.generation ? slot.object.get() : nullptr;
    }

    // False for a stale handle. Objects beyond the capacity are dropped.
    bool Unspawn(PoolHandle handle) {
        T* object = Get(handle);
        if (!object) return false;
        Slot& slot = slots[handle.index];
        if (onUnspawn) onUnspawn(*object);
        slot.live = false;
        if (free.size() >= capacity) slot.object.reset();
        free.push_back(handle.index);
        return true;
    }

    std::size_t LiveCount() const { return slots.size() - free.size(); }
    std::size_t FreeCount() const { return free.size(); }

private:
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 0;
        bool live = false;
    };

    Factory create;
    Hook onSpawn;
    Hook onUnspawn;
    std::size_t capacity;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

}  // namespace TovFramework
