// The form, entity and interface kit components that templates name by type.
#pragma once

namespace Engine { class TypeRegistry; }

namespace Mossvale {

class FrameKitTypes {
public:
    static void Register(Engine::TypeRegistry& types);
};

}  // namespace Mossvale
