// All scene objects of a run and the frame phases that drive them: Start,
// Update, routines and delayed calls, LateUpdate, end-of-frame routines, then
// the deferred destruction. Update and LateUpdate go only to components
// whose class has them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

class Time;
class TypeRegistry;

class World {
public:
    World(const Time& time, const TypeRegistry& types);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Time& GetTime() const { return time; }
    const TypeRegistry& Types() const { return types; }
    RoutineScheduler& Scheduler() { return scheduler; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object is skipped by Find at once.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys every root of a scene at the end of the frame.
    void UnloadScene(int sceneId);
    // Destroys every other root now, the last made first, with what was
    // already waiting to be destroyed. Not inside a frame's updates.
    void DestroyRootsExcept(const std::vector<const GameObject*>& keep);

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // "Root/Child/Grandchild"; the first name is a root's.
    GameObject* Find(std::string_view path) const;
    size_t ComponentCount() const;
    // Changes whenever an object or component is added, destroyed, moved to
    // another parent or reordered among its siblings: what is worked out from
    // the shape of the hierarchy (lists of renderers, canvases) is kept while
    // this stays the same. Activation, names and values do not change it.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    // Changes whenever an object is switched on or off, moved, or a component
    // enabled or disabled: what is worked out from which objects and
    // components are live is kept while this and the hierarchy version stay.
    std::uint64_t ActivationVersion() const { return activationVersion; }
    // The first live component of type T on a root object: the world's
    // services (the tween manager, the presentation hub). Remembered until
    // that component goes, so per-frame lookups cost no scan.
    template <class T>
    T* FindRootComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, component] : rootComponents) {
            if (known == type) return static_cast<T*>(component);
        }
        for (const auto& root : roots) {
            if (root->IsDestroyed()) continue;
            if (T* found = root->GetComponent<T>()) {
                rootComponents.emplace_back(type, found);
                return found;
            }
        }
        return nullptr;
    }

    void Tick();

private:
    friend class GameObject;

    void Register(Component* component);
    // The shape changed at `at`: its subtree and all above it.
    void HierarchyChanged(const GameObject& at);
    // The list of roots changed.
    void RootsChanged() { ++hierarchyVersion; }
    void ActivationChanged() { ++activationVersion; }
    void ForgetRootComponent(const Component* component);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void DestroyNow(GameObject* object);
    void FinishComponent(Component* component);
    void ProcessDestruction();

    const Time& time;
    const TypeRegistry& types;
    RoutineScheduler scheduler;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> components;  // registration order; null after destruction
    // In registration order too: those not started yet, and those that may
    // have an Update or LateUpdate (dropped once the base hook answers).
    std::vector<Component*> unstarted, updating, lateUpdating;
    bool listsToTidy = false;  // some entries above are null or started
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    bool tearingDown = false;
    std::uint64_t hierarchyVersion = 0;
    std::uint64_t activationVersion = 0;
    mutable std::vector<std::pair<const std::type_info*, Component*>> rootComponents;
};

}  // namespace Engine
