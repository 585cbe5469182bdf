// The board's component types that scene templates name: the touch
// controller on the island camera, the moving and dressing scripts of
// effect parts and the explore map's magic ball, and the board's forms
// (palaces, lands, bundles, animals, the shovel's question).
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
