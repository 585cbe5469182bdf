// The board's component types that scene templates name: the touch
// controller on the island camera and the bobbing of effect parts.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Mossvale {

class BoardTypes {
public:
    static void Register(Engine::TypeRegistry& types);
};

}  // namespace Mossvale
