// Shows world objects by entity id: the entity's template loads through the
// resource manager and, on a later frame, is built under its group's object
// with the given logic added to its root; then OnInit, OnShow and the
// show-success event follow (or the show-failure event). Attached entities
// follow their parent and are hidden with it.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tov/ui/EntityGroup.h"
#include "tov/ui/EntityLogic.h"

namespace Engine { class ObjectTemplate; class Time; class World; }

namespace TovFramework {

class EventPool;
class ResourceManager;

class EntityManager : public Engine::Component {
public:
    using LogicFactory = std::function<EntityLogic*(Engine::GameObject& root)>;

    EntityManager(ResourceManager& resources, EventPool& events, Engine::World& world, const Engine::Time& time);

    Engine::GameObject& InstanceRoot() const { return *root; }
    bool AddEntityGroup(const std::string& name);
    bool HasEntityGroup(const std::string& name) const { return groups.contains(name); }
    EntityGroup* GetEntityGroup(const std::string& name) const;

    template <class T>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority = 0,
                    std::any userData = {}) {
        ShowEntity(entityId, [](Engine::GameObject& o) -> EntityLogic* { return o.AddComponent<T>(); }, assetName,
                   groupName, priority, std::move(userData));
    }
    // Refused (with the failure event) for an id in use or loading, or an unknown group.
    void ShowEntity(int entityId, LogicFactory logic, const std::string& assetName, const std::string& groupName,
                    int priority = 0, std::any userData = {});

    bool IsLoadingEntity(int entityId) const { return loading.contains(entityId); }
    bool HasEntity(int entityId) const { return entities.contains(entityId); }
    bool HasEntity(const std::string& assetName) const { return GetEntity(assetName) != nullptr; }
    EntityLogic* GetEntity(int entityId) const;
    EntityLogic* GetEntity(const std::string& assetName) const;
    std::vector<EntityLogic*> GetAllLoadedEntities() const;

    // Hides the entity and everything attached to it. An entity still
    // loading is dropped when it arrives. False when unknown.
    bool HideEntity(int entityId, std::any userData = {});
    void HideAllLoadedEntities(std::any userData = {});
    void HideAllLoadingEntities();
    void HideAllEntitiesInGroup(const std::string& groupName, std::any userData = {});

    // Puts the child's object under the parent's object (or its descendant
    // at `parentTransformPath`), keeping where it stands in the world.
    bool AttachEntity(int childId, int parentId, const std::string& parentTransformPath = "", std::any userData = {});
    bool DetachEntity(int childId, std::any userData = {});
    void DetachChildEntities(int parentId, std::any userData = {});
    EntityLogic* GetParentEntity(int childId) const;
    std::vector<EntityLogic*> GetChildEntities(int parentId) const;

    void Update() override;
    void Shutdown();

private:
    struct Loading {
        LogicFactory logic;
        std::string assetName;
        std::string groupName;
        bool cancelled = false;
        std::any userData;
    };
    struct Shown {
        EntityLogic* logic;
        int parent = 0;
        std::vector<int> children;
    };

    void Arrive(int entityId, const Engine::ObjectTemplate& entityTemplate, float duration);
    void Fail(int entityId, const std::string& assetName, const std::string& groupName, const std::string& error,
              const std::any& userData);
    void Hide(int entityId, bool isShutdown, const std::any& userData);

    ResourceManager& resources;
    EventPool& events;
    Engine::World& world;
    const Engine::Time& time;
    Engine::GameObject* root;
    std::map<std::string, std::unique_ptr<EntityGroup>> groups;
    std::map<int, Loading> loading;
    std::map<int, Shown> entities;
    // The shown entities with an update of their own, in id order; made again after a show or hide.
    std::vector<EntityLogic*> updateOrder;
    bool entitiesChanged = true;
    bool shuttingDown = false;
};

}  // namespace TovFramework
