// The store components that templates name by type.
#pragma once

namespace Engine { class TypeRegistry; }

namespace Mossvale {

class StoreTypes {
public:
    static void Register(Engine::TypeRegistry& types);
};

}  // namespace Mossvale
