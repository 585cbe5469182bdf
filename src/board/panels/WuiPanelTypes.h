// The world panels' component types that their templates name.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Mossvale {

class WuiPanelTypes {
public:
    static void Register(Engine::TypeRegistry& types);
};

}  // namespace Mossvale
