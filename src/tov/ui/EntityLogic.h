// The behaviour of a world object shown by the entity manager: a component
// added to the root of the entity's template when it is shown. Entities
// derive from it and override the steps they need.
#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"

namespace Engine { class GameObject; }

namespace TovFramework {

class EntityGroup;

class EntityLogic : public Engine::Component {
public:
    int Id() const { return id; }
    const std::string& EntityAssetName() const { return assetName; }
    EntityGroup* Group() const { return group; }
    bool Available() const { return available; }

    // Once, when the entity's object has been made.
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnShow(const std::any& /*userData*/) {}
    virtual void OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {}
    // After the hide, just before the object goes.
    virtual void OnRecycle() {}
    // This entity became a child of `parent`, its object now under `parentTransform`.
    virtual void OnAttachTo(EntityLogic& /*parent*/, Engine::GameObject& /*parentTransform*/, const std::any& /*userData*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parent*/, const std::any& /*userData*/) {}
    // `child` was attached to / detached from this entity.
    virtual void OnAttached(EntityLogic& /*child*/, Engine::GameObject& /*parentTransform*/, const std::any& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/, const std::any& /*userData*/) {}
    // Each frame while shown. Only entities that override it are called every
    // frame: the base version tells the manager it is empty, so an override
    // never calls it.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) { updates = false; }

private:
    friend class EntityManager;

    int id = 0;
    std::string assetName;
    EntityGroup* group = nullptr;
    bool available = false;
    bool updates = true;  // until the base OnUpdate says otherwise
};

}  // namespace TovFramework
