// The explore components that templates name by type.
#pragma once

namespace Engine { class TypeRegistry; }

namespace Mossvale {

class ExploreTypes {
public:
    static void Register(Engine::TypeRegistry& types);
};

}  // namespace Mossvale
