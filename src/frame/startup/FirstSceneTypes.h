// The component types of the first scene: the framework's services, the
// framework layer's components, the game managers and the two entry
// objects, each made with what it stands on and registered by its type as
// it is made. The scene template lists them in an order where every
// component's needs come before it.
#pragma once
#include <memory>

namespace Engine { class Application; }
namespace TovFramework { class ComponentRegistry; }

namespace Mossvale {

class FirstSceneTypes {
public:
    static void Register(Engine::Application& app, std::shared_ptr<TovFramework::ComponentRegistry> registry);
};

}  // namespace Mossvale
