/*
 * Keeps the object tree and brings components in line with it. Changes to the active flag or
 * parent end in RefreshActivation, which first recomputes the flags down the subtree and then runs
 * the hooks. Ownership moves as a unique_ptr between a parent's children and the world's roots.
 * Paths and found components are cached, so code that changes names, parents or the component list
 * must drop them.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world_, std::string name_) : world(world_), name(std::move(name_)), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string value) {
    name = std::move(value);
    ForgetPath();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    world.ActivationChanged();
    // Every flag first, so handlers of OnEnable / OnDisable see the whole tree as it is now.
    UpdateActiveInHierarchy();
    DeliverActivation();
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's stored flag, so parents must be updated before their children.
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    for (auto& child : children) child->UpdateActiveInHierarchy();
}

void GameObject::DeliverActivation() {
    // An object marked for destruction counts as inactive here, so its components that were active
    // get OnDisable.
    const bool active = activeInHierarchy && !destroyRequested;
    // Loops by index and rereads the size because a hook may add components, which can reallocate
    // the vector and would invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed) continue;
        const bool want = active && c->enabled;
        if (want && !c->awoken) {
            // Set before the call, so a refresh started inside Awake does not run Awake again.
            c->awoken = true;
            c->Awake();
        }
        if (want != c->wasActive) {
            // Recorded before the hook for the same reason: a nested refresh then compares against
            // the state being delivered.
            c->wasActive = want;
            if (want) {
                c->OnEnable();
            } else {
                c->OnDisable();
            }
        }
        if (!active) {
            world.Scheduler().StopAll(c);
        }
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->DeliverActivation();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // Walking up from the new parent also catches an object being made its own parent.
    for (GameObject* o = newParent; o; o = o->parent) {
        if (o == this) return;  // would make a cycle
    }
    // Read while the old parent still applies.
    const Vec3 worldPosition = transform.Position();
    // Reported twice, here with the old parent still linked and again below with the new one, as
    // the change concerns both places in the tree.
    world.HierarchyChanged(*this);
    // Holds ownership between the two lists; without it the object would be deleted on leaving the
    // first.
    std::unique_ptr<GameObject> self = parent ? parent->DetachChild(this) : world.TakeRoot(this);
    if (!self) return;
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else {
        world.AdoptRoot(std::move(self));
    }
    world.HierarchyChanged(*this);
    ForgetPath();
    // Waits until the new parent is linked, since the local position has to be worked out against
    // it.
    if (worldPositionStays) transform.SetPosition(worldPosition);
    RefreshActivation();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children.begin(), children.end(), [child](auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the child.
    auto owned = std::move(*it);
    children.erase(it);
    return owned;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : world.roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : world.roots;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    // Any index out of range, negative ones included, means last place.
    const int to = (index < 0 || index > last) ? last : index;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D
    // leaves B, C, D, then gives B, C, A, D.
    list.insert(list.begin() + to, std::move(self));
    if (parent) world.HierarchyChanged(*this);
    else world.RootsChanged();
}

GameObject* GameObject::CreateChild(std::string childName) { return world.CreateObject(std::move(childName), this); }

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same object as "A/B", and an empty path
        // answers this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : current->children) {
            // Among children of the same name the first one not marked for destruction wins, with
            // no return to try the others if the rest of the path fails.
            if (!child->destroyRequested && child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

const std::string& GameObject::Path() const {
    if (!pathKnown) {
        // Asking the parent fills in the paths of all ancestors too, which is what lets ForgetPath
        // stop early.
        path = parent ? parent->Path() + "/" + name : name;
        pathKnown = true;
    }
    return path;
}

void GameObject::ForgetPath() {
    // A known path means the parent's is known too, so an unknown one has none known below it.
    if (!pathKnown) return;
    pathKnown = false;
    for (auto& child : children) child->ForgetPath();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    if (raw) Attach(std::move(component));
    return raw;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto component = world.Types().Create(typeName);
    if (!component) {
        Log::Warning("unknown component type '" + typeName + "' on " + Path() + "; skipped");
        return nullptr;
    }
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Must come before Register and Awake, as the component reaches its object and world through
    // owner.
    raw->owner = this;
    components.push_back(std::move(component));
    // The cache also remembers types that were not found, so a new component may make such an
    // entry wrong.
    ForgetFoundComponents();
    world.Register(raw);
    // On an inactive object, or when disabled, the component stays unawoken until
    // DeliverActivation first finds it active.
    const bool want = ActiveInHierarchy() && !destroyRequested && raw->enabled;
    if (want) {
        raw->awoken = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component or switched off the object, so the
        // conditions are tested again.
        if (!raw->destroyed && raw->enabled && ActiveInHierarchy()) {
            raw->wasActive = true;
            raw->OnEnable();
        }
    }
}

void GameObject::DestroyComponent(Component* component) { world.Destroy(component); }

void GameObject::MarkDestroyed() {
    // Only sets flags down the subtree; no hook runs and nothing is freed here.
    destroyRequested = true;
    for (auto& child : children) child->MarkDestroyed();
}

}  // namespace Engine
