// All scene objects of a run and the frame phases that drive them: Start,
// Update, routines and delayed calls, LateUpdate, end-of-frame routines, then
// the deferred destruction.
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <string_view>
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

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // "Root/Child/Grandchild"; the first name is a root's.
    GameObject* Find(std::string_view path) const;
    size_t ComponentCount() const;
    // The first live component of type T on a root object: the world's
    // services (the tween manager, the presentation hub). Remembered until
    // that component goes, so per-frame lookups cost no scan.
    template <class T>
    T* FindRootComponent() const {
        auto it = rootComponents.find(std::type_index(typeid(T)));
        if (it != rootComponents.end()) return static_cast<T*>(it->second);
        for (const auto& root : roots) {
            if (root->IsDestroyed()) continue;
            if (T* found = root->GetComponent<T>()) {
                rootComponents[std::type_index(typeid(T))] = found;
                return found;
            }
        }
        return nullptr;
    }

    void Tick();

private:
    friend class GameObject;

    void Register(Component* component) { components.push_back(component); }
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
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    bool tearingDown = false;
    mutable std::unordered_map<std::type_index, Component*> rootComponents;
};

}  // namespace Engine
