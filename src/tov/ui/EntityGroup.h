// A named set of entities ("Box", "Cloud", "Effect", ...) with the object
// their objects stand under.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace TovFramework {

class EntityLogic;

class EntityGroup {
public:
    EntityGroup(std::string name, Engine::GameObject& root) : name(std::move(name)), root(root) {}

    const std::string& Name() const { return name; }
    Engine::GameObject& Root() const { return root; }
    int EntityCount() const { return static_cast<int>(entities.size()); }
    const std::vector<EntityLogic*>& Entities() const { return entities; }

private:
    friend class EntityManager;

    std::string name;
    Engine::GameObject& root;
    std::vector<EntityLogic*> entities;
};

}  // namespace TovFramework
