// Creates components by type name, so templates and configuration can name
// a component ("SpriteRenderer", the platform helper's class) as text.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    void Register(const std::string& typeName, Factory factory);
    template <class T>
    void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    bool Has(const std::string& typeName) const { return factories.contains(typeName); }
    std::unique_ptr<Component> Create(const std::string& typeName) const;

private:
    std::map<std::string, Factory> factories;
};

}  // namespace Engine
