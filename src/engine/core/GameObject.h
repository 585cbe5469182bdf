// A scene object: name, active flag, tag, layer, a transform in a parent /
// children hierarchy, and components. A parent owns its children; the world
// owns the roots. Destroy is deferred to the end of the frame.
//
// What the frame asks of every object many times is kept rather than
// worked out again: whether it is active in the hierarchy (updated when it
// or a parent is switched or moved), its path (until it or a parent is
// renamed or moved) and the component found for each type asked for (until
// a component is added or destroyed).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& GetWorld() const { return world; }
    const std::string& Name() const { return name; }
    void SetName(std::string value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    int SceneId() const { return sceneId; }
    void SetSceneId(int id) { sceneId = id; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyRequested; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    GameObject* Parent() const { return parent; }
    // Moves with every change of shape at or below this object (what the
    // world's hierarchy version counts), so what is worked out from an
    // unchanged subtree can be kept.
    std::uint64_t SubtreeVersion() const { return subtreeVersion; }
    // Moves this object under `newParent` (nullptr: a root). Keeps the world
    // position when asked to, otherwise the local one.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* CreateChild(std::string childName);
    // Order among siblings (or roots): later siblings draw and take pointers on top.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by a "A/B/C" path of child names.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/This".
    const std::string& Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Attaches a component made elsewhere (a registry's); answers it.
    Component* AddComponent(std::unique_ptr<Component> component);
    // Creates a component by its registered type name; nullptr (and a log
    // line) when the name is unknown.
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Found& found : foundComponents) {
            if (found.type == type) return static_cast<T*>(const_cast<void*>(found.component));
        }
        T* result = nullptr;
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) {
                result = t;
                break;
            }
        }
        foundComponents.push_back({type, static_cast<const void*>(result)});
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) out.push_back(t);
        }
        for (auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    void DestroyComponent(Component* component);

private:
    friend class World;
    friend class Component;
    friend class ObjectTemplate;

    void Attach(std::unique_ptr<Component> component);
    // Brings the active flags of this object and its descendants up to date,
    // then delivers OnEnable / OnDisable to match.
    void RefreshActivation();
    void UpdateActiveInHierarchy();
    void DeliverActivation();
    void ForgetPath();
    void ForgetFoundComponents() { foundComponents.clear(); }
    void MarkDestroyed();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    World& world;
    std::string name;
    std::string tag;
    int layer = 0;
    int sceneId = 0;
    std::uint64_t subtreeVersion = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    Transform transform;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    // A component type asked for and what was found (it may be none); the
    // pointer is the T* itself, as a type need not derive from Component.
    struct Found {
        const std::type_info* type;
        const void* component;
    };
    mutable std::vector<Found> foundComponents;
    mutable std::string path;
    mutable bool pathKnown = false;
};

}  // namespace Engine
