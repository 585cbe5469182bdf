/*
 * Keeps two maps by entity id: requests whose template is still loading, and shown entities with
 * their parent and child ids. A show request enters the first map; when its template arrives it
 * moves to the second, its logic is made, its init and show steps run and an event is fired.
 * Hiding takes the children first, then detaches the entity, runs its hide and recycle steps and
 * destroys its object. Those steps can call back into this class, so several loops walk copies and
 * look ids up again. A group must be added before entities can be shown in it.
 */
#include "tov/ui/EntityManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tov/core/EventPool.h"
#include "tov/core/SafeCall.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityEvents.h"

namespace TovFramework {
EntityManager::EntityManager(ResourceManager& resources_, EventPool& events_, Engine::World& world_,
                             const Engine::Time& time_)
    : resources(resources_), events(events_), world(world_), time(time_), root(world_.CreateObject("Entity Instances")) {}

// An empty or taken name gives false and changes nothing. A new group gets its own object under
// the instance root, which its entities are built under and return to when detached.
bool EntityManager::AddEntityGroup(const std::string& name) {
    if (name.empty() || groups.contains(name)) return false;
    Engine::GameObject* object = root->CreateChild("Entity Group - " + name);
    groups.emplace(name, std::make_unique<EntityGroup>(name, *object));
    return true;
}

EntityGroup* EntityManager::GetEntityGroup(const std::string& name) const {
    auto found = groups.find(name);
    return found == groups.end() ? nullptr : found->second.get();
}

// The first check that fails gives the reason, and a refused request never enters the loading map.
// A cancelled request keeps its id until its load ends, so showing that id again before then is
// refused as already loading.
void EntityManager::ShowEntity(int entityId, LogicFactory logic, const std::string& assetName,
                               const std::string& groupName, int priority, std::any userData) {
    std::string refusal;
    if (!logic) refusal = "no logic given";
    else if (HasEntity(entityId)) refusal = "the id is already shown";
    else if (IsLoadingEntity(entityId)) refusal = "the id is already loading";
    else if (!HasEntityGroup(groupName)) refusal = "there is no entity group '" + groupName + "'";
    if (!refusal.empty()) {
        Fail(entityId, assetName, groupName,
             "Entity " + std::to_string(entityId) + " ('" + assetName + "') not shown: " + refusal + ".", userData);
        return;
    }
    // Entered before the load starts, so the callbacks find the request whenever they run.
    loading.emplace(entityId, Loading{std::move(logic), assetName, groupName, false, std::move(userData)});
    LoadAssetCallbacks callbacks;
    // Captures only the id: the request, with its cancel mark and user data, stays in the map and
    // is looked up when the load ends.
    callbacks.success = [this, entityId](const std::string&, const AssetHandle& asset, float duration, const std::any&) {
        Arrive(entityId, *asset->Template(), duration);
    };
    callbacks.failure = [this, entityId](const std::string&, LoadResourceStatus, const std::string& error,
                                         const std::any&) {
        auto found = loading.find(entityId);
        if (found == loading.end()) return;
        Loading request = std::move(found->second);
        loading.erase(found);
        // A cancelled request ends silently, with no failure event.
        if (!request.cancelled) Fail(entityId, request.assetName, request.groupName, error, request.userData);
    };
    resources.LoadAsset(assetName, AssetType::Template, priority, std::move(callbacks));
}

// Takes the request out of the loading map first, so the id is free whatever happens next. A
// cancelled request stops there, before any object is built.
void EntityManager::Arrive(int entityId, const Engine::ObjectTemplate& entityTemplate, float duration) {
    auto found = loading.find(entityId);
    if (found == loading.end()) return;
    Loading request = std::move(found->second);
    loading.erase(found);
    if (request.cancelled) return;
    // The group was checked when the request was accepted, and groups are not removed, so the
    // lookup finds it.
    EntityGroup& group = *GetEntityGroup(request.groupName);
    Engine::GameObject* object = entityTemplate.Instantiate(world, &group.Root());
    EntityLogic* logic = request.logic(*object);
    // The factory may return null. The new object is then destroyed and the request ends as a
    // failure, before anything is registered.
    if (!logic) {
        world.Destroy(object);
        Fail(entityId, request.assetName, request.groupName,
             "Entity " + std::to_string(entityId) + " ('" + request.assetName + "') got no logic.", request.userData);
        return;
    }
    logic->id = entityId;
    logic->assetName = request.assetName;
    logic->group = &group;
    // Registered before OnInit, so the entity's own init and show steps can already find it by id.
    // Parent 0 means not attached.
    entities.emplace(entityId, Shown{logic, 0, {}});
    entitiesChanged = true;
    group.entities.push_back(logic);
    const std::string what = "Entity " + std::to_string(entityId) + " ('" + request.assetName + "')";
    SafeCall(what + " init", [&] { logic->OnInit(request.userData); });
    // Set between the two steps: Available is still false during OnInit and true during OnShow.
    logic->available = true;
    SafeCall(what + " show", [&] { logic->OnShow(request.userData); });
    auto args = events.Acquire<ShowEntitySuccessEventArgs>();
    args->Entity = logic;
    args->EntityId = entityId;
    args->Duration = duration;
    args->UserData = request.userData;
    events.Fire(this, std::move(args));
}

void EntityManager::Fail(int entityId, const std::string& assetName, const std::string& groupName,
                         const std::string& error, const std::any& userData) {
    Engine::Log::Warning(error);
    auto args = events.Acquire<ShowEntityFailureEventArgs>();
    args->EntityId = entityId;
    args->EntityAssetName = assetName;
    args->EntityGroupName = groupName;
    args->ErrorMessage = error;
    args->UserData = userData;
    events.Fire(this, std::move(args));
}

EntityLogic* EntityManager::GetEntity(int entityId) const {
    auto found = entities.find(entityId);
    return found == entities.end() ? nullptr : found->second.logic;
}

// Walks the map in id order, so when several entities share the asset, the one with the lowest id
// is returned.
EntityLogic* EntityManager::GetEntity(const std::string& assetName) const {
    for (const auto& [id, shown] : entities) {
        if (shown.logic->EntityAssetName() == assetName) return shown.logic;
    }
    return nullptr;
}

std::vector<EntityLogic*> EntityManager::GetAllLoadedEntities() const {
    std::vector<EntityLogic*> all;
    for (const auto& [id, shown] : entities) all.push_back(shown.logic);
    return all;
}

// A loading entity is only marked: its request stays in the map until the load ends and is then
// dropped without a hide event. The result is true in that case too.
bool EntityManager::HideEntity(int entityId, std::any userData) {
    if (auto found = loading.find(entityId); found != loading.end()) {
        found->second.cancelled = true;
        return true;
    }
    if (!HasEntity(entityId)) return false;
    Hide(entityId, shuttingDown, userData);
    return true;
}

// Hides children before their parent, each with its own event. With 2 and 3 attached to 1, and 4
// attached to 2, hiding 1 finishes 4, then 2, 3 and 1.
void EntityManager::Hide(int entityId, bool isShutdown, const std::any& userData) {
    auto found = entities.find(entityId);
    if (found == entities.end()) return;
    // Walks a copy, because hiding a child detaches it, which erases it from this very list.
    for (int child : std::vector<int>(found->second.children)) Hide(child, isShutdown, userData);
    DetachEntity(entityId, userData);
    // Looked up again, because the steps run for the children and the detach may already have
    // hidden this entity.
    found = entities.find(entityId);
    if (found == entities.end()) return;
    EntityLogic* logic = found->second.logic;
    const std::string what = "Entity " + std::to_string(entityId) + " ('" + logic->assetName + "')";
    logic->available = false;
    SafeCall(what + " hide", [&] { logic->OnHide(isShutdown, userData); });
    // Leaves the group and the map before the event is fired and OnRecycle runs, so from there on
    // the id is no longer found.
    auto& list = logic->group->entities;
    list.erase(std::remove(list.begin(), list.end(), logic), list.end());
    entities.erase(entityId);
    entitiesChanged = true;
    auto args = events.Acquire<HideEntityCompleteEventArgs>();
    args->EntityId = entityId;
    args->EntityAssetName = logic->assetName;
    args->EntityGroupName = logic->group->Name();
    args->UserData = userData;
    events.Fire(this, std::move(args));
    SafeCall(what + " recycle", [&] { logic->OnRecycle(); });
    // Comes last, because the event fields and OnRecycle still need the logic, which belongs to
    // this object.
    world.Destroy(&logic->GetGameObject());
}

void EntityManager::HideAllLoadedEntities(std::any userData) {
    for (auto* logic : GetAllLoadedEntities()) {
        if (HasEntity(logic->Id()) && GetEntity(logic->Id()) == logic) Hide(logic->Id(), shuttingDown, userData);
    }
}

void EntityManager::HideAllLoadingEntities() {
    for (auto& [id, request] : loading) request.cancelled = true;
}

void EntityManager::HideAllEntitiesInGroup(const std::string& groupName, std::any userData) {
    EntityGroup* group = GetEntityGroup(groupName);
    if (!group) return;
    for (auto* logic : std::vector<EntityLogic*>(group->entities)) {
        if (GetEntity(logic->Id()) == logic) Hide(logic->Id(), shuttingDown, userData);
    }
    // Requests still loading for this group are cancelled too, so none of them turns up after the
    // group has been emptied.
    for (auto& [id, request] : loading) {
        if (request.groupName == groupName) request.cancelled = true;
    }
}

bool EntityManager::AttachEntity(int childId, int parentId, const std::string& parentTransformPath, std::any userData) {
    auto child = entities.find(childId);
    auto parent = entities.find(parentId);
    if (child == entities.end() || parent == entities.end() || childId == parentId) {
        Engine::Log::Warning("Entity " + std::to_string(childId) + " not attached to " + std::to_string(parentId) +
                             ": both must be shown and different.");
        return false;
    }
    // An entity may not hang under one of its own descendants.
    for (int up = parentId; up != 0; up = entities.at(up).parent) {
        // Climbs from the new parent to the top, where the parent is 0. With 5 under 3 and 3 under
        // 1, attaching 1 to 5 visits 5, 3 and 1, meets the child and is refused; otherwise the
        // parent links would form a ring and this walk would not end.
        if (up == childId) {
            Engine::Log::Warning("Entity " + std::to_string(childId) + " not attached under its own child " +
                                 std::to_string(parentId) + ".");
            return false;
        }
    }
    Engine::GameObject& parentObject = parent->second.logic->GetGameObject();
    Engine::GameObject* target = parentTransformPath.empty() ? &parentObject : parentObject.Find(parentTransformPath);
    // Checked before any link changes, so a wrong path leaves the child attached where it was.
    if (!target) {
        Engine::Log::Warning("Entity " + std::to_string(childId) + " not attached: entity " + std::to_string(parentId) +
                             " has no '" + parentTransformPath + "'.");
        return false;
    }
    // Leaving the old parent first keeps the child in one children list at a time, and runs the
    // detach steps before the attach steps.
    if (child->second.parent != 0) DetachEntity(childId, userData);
    child->second.parent = parentId;
    parent->second.children.push_back(childId);
    EntityLogic& childLogic = *child->second.logic;
    EntityLogic& parentLogic = *parent->second.logic;
    childLogic.GetGameObject().SetParent(target, true);
    SafeCall("Entity " + std::to_string(childId) + " attach", [&] {
        childLogic.OnAttachTo(parentLogic, *target, userData);
        parentLogic.OnAttached(childLogic, *target, userData);
    });
    return true;
}

// False when the entity is not shown or has no parent. Hide relies on this and calls it for every
// entity, attached or not.
bool EntityManager::DetachEntity(int childId, std::any userData) {
    auto child = entities.find(childId);
    if (child == entities.end() || child->second.parent == 0) return false;
    auto parent = entities.find(child->second.parent);
    child->second.parent = 0;
    EntityLogic& childLogic = *child->second.logic;
    // The object goes back under its group's object and keeps its place in the world, so it no
    // longer moves or dies with the old parent.
    childLogic.GetGameObject().SetParent(&childLogic.group->Root(), true);
    if (parent == entities.end()) return true;
    auto& siblings = parent->second.children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), childId), siblings.end());
    EntityLogic& parentLogic = *parent->second.logic;
    // Both links are already cut here, so the steps see the two entities as separate. The child is
    // told first, then the parent.
    SafeCall("Entity " + std::to_string(childId) + " detach", [&] {
        childLogic.OnDetachFrom(parentLogic, userData);
        parentLogic.OnDetached(childLogic, userData);
    });
    return true;
}

void EntityManager::DetachChildEntities(int parentId, std::any userData) {
    auto parent = entities.find(parentId);
    if (parent == entities.end()) return;
    // Walks a copy, because each detach erases the child from the parent's list.
    for (int child : std::vector<int>(parent->second.children)) DetachEntity(child, userData);
}

EntityLogic* EntityManager::GetParentEntity(int childId) const {
    auto child = entities.find(childId);
    return child == entities.end() ? nullptr : GetEntity(child->second.parent);
}

std::vector<EntityLogic*> EntityManager::GetChildEntities(int parentId) const {
    std::vector<EntityLogic*> children;
    auto parent = entities.find(parentId);
    if (parent == entities.end()) return children;
    for (int child : parent->second.children) children.push_back(GetEntity(child));
    return children;
}

void EntityManager::Update() {
    const float elapse = time.DeltaTime();
    const float real = time.UnscaledDeltaTime();
    // The order is rebuilt only after a show or hide. Entities already known to have no update of
    // their own are left out.
    if (entitiesChanged) {
        updateOrder.clear();
        for (const auto& [id, shown] : entities) {
            if (shown.logic->updates) updateOrder.push_back(shown.logic);
        }
        entitiesChanged = false;
    }
    bool someIdle = false;
    for (EntityLogic* logic : updateOrder) {
        // Once an update has shown or hidden an entity, each one left is checked before it runs.
        if (entitiesChanged && GetEntity(logic->Id()) != logic) continue;
        SafeCall([&] { return "Entity " + std::to_string(logic->Id()) + " update"; },
                 [&] { logic->OnUpdate(elapse, real); });
        // The base OnUpdate clears the flag during the call, so this notes that the list holds
        // entities to drop. If the set of entities changed meanwhile, the rebuild on the next
        // frame leaves them out instead.
        someIdle = someIdle || !logic->updates;
    }
    // Entities without an update of their own are called once and no more.
    if (someIdle && !entitiesChanged) std::erase_if(updateOrder, [](const EntityLogic* logic) { return !logic->updates; });
}

// While the flag is set, OnHide is told that this is a shutdown, also for hides that entity steps
// ask for through the public methods. Afterwards hides count as ordinary ones again.
void EntityManager::Shutdown() {
    shuttingDown = true;
    HideAllLoadingEntities();
    HideAllLoadedEntities();
    shuttingDown = false;
}

}  // namespace TovFramework
