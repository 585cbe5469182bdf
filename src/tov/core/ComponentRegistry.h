// The components of the first scene by their type: each service registers
// itself when its object is made, and the entry objects look them up once.
#pragma once
#include <map>
#include <typeindex>

#include "engine/core/Component.h"

namespace TovFramework {

class ComponentRegistry {
public:
    template <class T>
    void Add(T* component) { components[std::type_index(typeid(T))] = component; }
    // None when the type was never registered.
    template <class T>
    T* Get() const {
        auto found = components.find(std::type_index(typeid(T)));
        return found == components.end() ? nullptr : static_cast<T*>(found->second);
    }
    void Clear() { components.clear(); }

private:
    std::map<std::type_index, Engine::Component*> components;
};

}  // namespace TovFramework
