/*
 * Owns the root objects of a run, finds objects by path and drives each frame from Start to
 * destruction. Destruction has two stages: Destroy marks and queues, then ProcessDestruction runs
 * the closing hooks and frees the memory, so a queued object still exists while the frame's
 * updates run. The component lists hold plain pointers whose slots are nulled as components go and
 * squeezed out at the end of Tick. Changes of shape raise a version number that cached results can
 * be compared with.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

World::World(const Time& time_, const TypeRegistry& types_) : time(time_), types(types_), scheduler(time_) {}

// All roots are marked before the first one is torn down. The loop ends because DestroyNow takes
// each root out of the list through TakeRoot.
World::~World() {
    tearingDown = true;
    for (auto& root : roots) root->MarkDestroyed();
    while (!roots.empty()) {
        DestroyNow(roots.back().get());
    }
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent = parent;
        // A child made under an inactive parent starts inactive in the hierarchy.
        raw->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(object));
    } else {
        roots.push_back(std::move(object));
    }
    HierarchyChanged(*raw);
    return raw;
}

// Stamps the new version on the object and its ancestors only: a change at Root/A/B marks B, A and
// Root, while a sibling of A keeps its old stamp.
void World::HierarchyChanged(const GameObject& at) {
    ++hierarchyVersion;
    for (GameObject* o = const_cast<GameObject*>(&at); o; o = o->parent) o->subtreeVersion = hierarchyVersion;
}

void World::Register(Component* component) {
    components.push_back(component);
    unstarted.push_back(component);
    updating.push_back(component);
    lateUpdating.push_back(component);
    HierarchyChanged(*component->owner);
}

void World::ForgetRootComponent(const Component* component) {
    std::erase_if(rootComponents, [component](const auto& entry) { return entry.second == component; });
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyRequested) return;
    object->MarkDestroyed();
    // Drops remembered services that sit on destroyed objects, so FindRootComponent stops
    // answering with them before their memory goes.
    std::erase_if(rootComponents, [](const auto& entry) { return entry.second->GetGameObject().IsDestroyed(); });
    pendingObjects.push_back(object);
    HierarchyChanged(*object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed) return;
    component->destroyed = true;
    component->owner->ForgetFoundComponents();
    ForgetRootComponent(component);
    pendingComponents.push_back(component);
    HierarchyChanged(*component->owner);
}

void World::UnloadScene(int sceneId) {
    for (auto& root : roots) {
        if (root->sceneId == sceneId) Destroy(root.get());
    }
}

void World::DestroyRootsExcept(const std::vector<const GameObject*>& keep) {
    std::vector<GameObject*> doomed;
    // Walking backwards queues the newest first: roots A, B, C with B kept are destroyed as C,
    // then A.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (std::find(keep.begin(), keep.end(), it->get()) == keep.end()) doomed.push_back(it->get());
    }
    for (GameObject* root : doomed) Destroy(root);
    ProcessDestruction();
}

GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto& root : roots) {
        // Root names may repeat: when the rest of the path fails under one root, the search goes
        // on to the next of that name.
        if (root->destroyRequested || root->name != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t World::ComponentCount() const {
    return static_cast<size_t>(std::count_if(components.begin(), components.end(), [](Component* c) { return c; }));
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) {
    roots.push_back(std::move(object));
    RootsChanged();
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& r) { return r.get() == object; });
    if (it == roots.end()) return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    RootsChanged();
    return owned;
}

void World::Tick() {
    // Components registered before this frame get Start, then Update.
    const size_t starting = unstarted.size(), updates = updating.size(), lateUpdates = lateUpdating.size();
    // Loops here go by index up to sizes taken beforehand, because a hook may register components
    // and make the vectors reallocate. Newcomers wait for the next frame. An inactive component
    // stays in the unstarted list until it is active.
    for (size_t i = 0; i < starting; ++i) {
        Component* c = unstarted[i];
        if (c && !c->started && c->IsActiveAndEnabled()) {
            c->started = true;
            listsToTidy = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < updates; ++i) {
        Component* c = updating[i];
        if (!c || !c->started || !c->IsActiveAndEnabled()) continue;
        c->Update();
        if (!c->hasUpdate) updating[i] = nullptr, listsToTidy = true;
    }
    scheduler.RunUpdatePhase();
    for (size_t i = 0; i < lateUpdates; ++i) {
        Component* c = lateUpdating[i];
        if (!c || !c->started || !c->IsActiveAndEnabled()) continue;
        c->LateUpdate();
        if (!c->hasLateUpdate) lateUpdating[i] = nullptr, listsToTidy = true;
    }
    scheduler.RunEndOfFramePhase();
    ProcessDestruction();
    // Squeezing waits until the phases are over, since erasing earlier would shift the indexes the
    // loops use. It follows ProcessDestruction so that slots nulled there go too.
    if (listsToTidy) {
        std::erase(components, nullptr);
        std::erase_if(unstarted, [](Component* c) { return !c || c->started; });
        std::erase(updating, nullptr);
        std::erase(lateUpdating, nullptr);
        listsToTidy = false;
    }
}

// Runs OnDisable only if the component was active and OnDestroy only if it had awoken. Routines
// are stopped after both hooks, so those started from within them end too. The caller frees the
// component afterwards.
void World::FinishComponent(Component* component) {
    if (component->wasActive) {
        component->wasActive = false;
        component->OnDisable();
    }
    if (component->awoken) component->OnDestroy();
    scheduler.StopAll(component);
    scheduler.CancelInvoke(component, nullptr);
    for (auto* list : {&components, &unstarted, &updating, &lateUpdating}) {
        auto it = std::find(list->begin(), list->end(), component);
        if (it != list->end()) *it = nullptr;
    }
    listsToTidy = true;
    ForgetRootComponent(component);
}

void World::DestroyNow(GameObject* object) {
    // Done while the parent link still stands, so that the ancestors are stamped as well.
    HierarchyChanged(*object);
    while (!object->children.empty()) DestroyNow(object->children.back().get());
    for (auto& component : object->components) FinishComponent(component.get());
    if (object->parent) {
        object->parent->DetachChild(object);
    } else {
        // The returned owner is dropped at once, which frees the object; the pointer is dead after
        // this.
        TakeRoot(object);
    }
}

void World::ProcessDestruction() {
    // Closing hooks may ask for more destruction, so rounds repeat until both queues are empty.
    // Each round works on a moved-out list, leaving the member free to grow meanwhile.
    while (!pendingComponents.empty() || !pendingObjects.empty()) {
        auto doomedComponents = std::move(pendingComponents);
        pendingComponents.clear();
        for (Component* c : doomedComponents) {
            // Kept in a local because the owner is still needed after the erase below has freed
            // the component.
            GameObject* owner = c->owner;
            if (owner->destroyRequested) continue;  // goes with its object
            FinishComponent(c);
            std::erase_if(owner->components, [c](auto& p) { return p.get() == c; });
            owner->ForgetFoundComponents();
            HierarchyChanged(*owner);
        }
        auto doomedObjects = std::move(pendingObjects);
        pendingObjects.clear();
        // Only the top-most doomed objects; their children go with them.
        std::vector<GameObject*> tops;
        for (GameObject* o : doomedObjects) {
            // If a parent and its child were both queued, only the parent is kept; the child's
            // pointer would dangle once the parent had gone.
            if (!o->parent || !o->parent->destroyRequested) tops.push_back(o);
        }
        for (GameObject* o : tops) DestroyNow(o);
    }
}

}  // namespace Engine
