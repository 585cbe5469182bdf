/*
 * Maps type names to factories; registering a name again replaces its factory, and creating an
 * unknown name gives null.
 */
#include "engine/core/TypeRegistry.h"

namespace Engine {

void TypeRegistry::Register(const std::string& typeName, Factory factory) { factories[typeName] = std::move(factory); }

std::unique_ptr<Component> TypeRegistry::Create(const std::string& typeName) const {
    auto it = factories.find(typeName);
    return it == factories.end() ? nullptr : it->second();
}

}  // namespace Engine
