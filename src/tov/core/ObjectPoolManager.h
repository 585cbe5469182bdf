// Named object pools of any type, for the services that pool what they show
// (world panels, effects). A pool is created once by name and type; asking
// for it with another type answers none.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "tov/core/ObjectPool.h"

namespace TovFramework {

class ObjectPoolManager : public Engine::Component {
public:
    // Null when the name is taken.
    template <class T>
    ObjectPool<T>* CreatePool(const std::string& name, typename ObjectPool<T>::Factory create,
                              typename ObjectPool<T>::Hook onSpawn = {}, typename ObjectPool<T>::Hook onUnspawn = {},
                              std::size_t capacity = SIZE_MAX) {
        if (name.empty() || pools.contains(name)) return nullptr;
        auto holder = std::make_unique<Holder<T>>(std::move(create), std::move(onSpawn), std::move(onUnspawn), capacity);
        auto* pool = &holder->pool;
        pools.emplace(name, Entry{std::type_index(typeid(T)), std::move(holder)});
        return pool;
    }
    template <class T>
    ObjectPool<T>* GetPool(const std::string& name) const {
        auto found = pools.find(name);
        if (found == pools.end() || found->second.type != std::type_index(typeid(T))) return nullptr;
        return &static_cast<Holder<T>*>(found->second.holder.get())->pool;
    }
    bool HasPool(const std::string& name) const { return pools.contains(name); }
    bool DestroyPool(const std::string& name) { return pools.erase(name) > 0; }
    int Count() const { return static_cast<int>(pools.size()); }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class... Args>
        explicit Holder(Args&&... args) : pool(std::forward<Args>(args)...) {}
        ObjectPool<T> pool;
    };
    struct Entry {
        std::type_index type;
        std::unique_ptr<HolderBase> holder;
    };

    std::map<std::string, Entry> pools;
};

}  // namespace TovFramework
