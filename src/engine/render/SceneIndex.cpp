/*
 * Keeps flat lists of a world's cameras, renderers and colliders in parent-first hierarchy order.
 * Each node records where its own components start in those lists and, in end, the index just past
 * its subtree. When the hierarchy version changes, Refresh moves the old lists to previous and
 * rebuilds: Add hands a subtree whose version is unchanged to Copy and searches the components of
 * the others. The list of live renderers is made on demand from the result and dropped when the
 * hierarchy or an activation changes.
 */
#include "engine/render/SceneIndex.h"

#include <utility>

#include "engine/core/EarlierNodes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SceneIndex::Refresh(const World& of) {
    if (world == &of && version == of.HierarchyVersion()) {
        // Activation moves nothing in the lists, so only the cache that depends on it is dropped.
        if (activation != of.ActivationVersion()) liveKnown = false;
        activation = of.ActivationVersion();
        return;
    }
    // A swap keeps the old lists as the source for Copy and lets the new ones reuse the other
    // set's memory.
    std::swap(all, previous);
    all.Clear();
    // Nodes of another world must not be matched, so a change of world rebuilds everything.
    if (world != &of) previous.Clear();
    world = &of;
    version = of.HierarchyVersion();
    activation = of.ActivationVersion();
    liveKnown = false;
    EarlierNodes<Node> earlier(previous.nodes, NotIndexed);
    for (const auto& root : of.Roots()) Add(*root, earlier.Find(root.get()));
}

void SceneIndex::Lists::Clear() {
    nodes.clear();
    cameraNodes.clear();
    colliderNodes.clear();
    cameras.clear();
    renderers.clear();
    colliders.clear();
}

// Takes over the nodes from..end of the previous lists without visiting their objects, moving
// their indices to the new place. A subtree at 10 with end 14 that now lands at 7 has a shift of
// -3, so its end becomes 11.
void SceneIndex::Copy(std::uint32_t from) {
    const std::uint32_t end = previous.nodes[from].end;
    const auto shift = static_cast<std::uint32_t>(all.nodes.size()) - from;  // modulo 2^32, so a move down works too
    const auto append = [](auto& into, const auto& source, std::uint32_t& start, std::uint32_t count) {
        // Read before start is overwritten: it comes in as the run's place in the old list and
        // goes out as its place in the new one.
        const auto first = source.begin() + start;
        start = static_cast<std::uint32_t>(into.size());
        into.insert(into.end(), first, first + count);
    };
    for (std::uint32_t k = from; k < end; ++k) {
        Node node = previous.nodes[k];
        node.end += shift;
        append(all.cameras, previous.cameras, node.cameras, node.cameraCount);
        append(all.renderers, previous.renderers, node.renderers, node.rendererCount);
        append(all.colliders, previous.colliders, node.colliders, node.colliderCount);
        const auto at = static_cast<std::uint32_t>(all.nodes.size());
        if (node.cameraCount > 0) all.cameraNodes.push_back(at);
        if (node.colliderCount > 0) all.colliderNodes.push_back(at);
        all.nodes.push_back(node);
    }
}

// Here before is the object's index in the previous lists, or NotIndexed when it had none. An
// equal subtree version means nothing at or below it changed, so the whole range can be copied.
void SceneIndex::Add(GameObject& object, std::uint32_t before) {
    if (before != NotIndexed && previous.nodes[before].version == object.SubtreeVersion()) {
        Copy(before);
        return;
    }
    // An index, not a reference, because adding the children may move the vector's storage. The
    // node goes in ahead of its children and gets its end once they are all in.
    const size_t at = all.nodes.size();
    Node node;
    node.object = &object;
    node.version = object.SubtreeVersion();
    node.cameras = static_cast<std::uint32_t>(all.cameras.size());
    node.renderers = static_cast<std::uint32_t>(all.renderers.size());
    node.colliders = static_cast<std::uint32_t>(all.colliders.size());
    // The object remembers its first component of each kind, so only objects that have one are
    // searched, and that first one is known without a cast (the kinds share no class).
    Camera* firstCamera = object.GetComponent<Camera>();
    SpriteRenderer* firstRenderer = object.GetComponent<SpriteRenderer>();
    PolygonCollider2D* firstCollider = object.GetComponent<PolygonCollider2D>();
    if (firstCamera || firstRenderer || firstCollider) {
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (c->IsDestroyed()) continue;
            if (c == firstCamera) all.cameras.push_back(firstCamera);
            else if (c == firstRenderer) all.renderers.push_back(firstRenderer);
            else if (c == firstCollider) all.colliders.push_back(firstCollider);
            else if (auto* camera = firstCamera ? dynamic_cast<Camera*>(c) : nullptr) all.cameras.push_back(camera);
            else if (auto* renderer = firstRenderer ? dynamic_cast<SpriteRenderer*>(c) : nullptr) all.renderers.push_back(renderer);
            else if (auto* collider = firstCollider ? dynamic_cast<PolygonCollider2D*>(c) : nullptr) all.colliders.push_back(collider);
        }
    }
    // The counts are the growth of the shared lists since the starts were taken, so they must be
    // read before the children append their own.
    node.cameraCount = static_cast<std::uint32_t>(all.cameras.size()) - node.cameras;
    node.rendererCount = static_cast<std::uint32_t>(all.renderers.size()) - node.renderers;
    node.colliderCount = static_cast<std::uint32_t>(all.colliders.size()) - node.colliders;
    if (node.cameraCount > 0) all.cameraNodes.push_back(static_cast<std::uint32_t>(at));
    if (node.colliderCount > 0) all.colliderNodes.push_back(static_cast<std::uint32_t>(at));
    all.nodes.push_back(node);
    // An object without an earlier node has no earlier children to match, so everything below it
    // is searched afresh.
    if (before == NotIndexed) {
        for (const auto& child : object.Children()) Add(*child, NotIndexed);
    } else {
        EarlierNodes<Node> earlier(previous.nodes, before);
        for (const auto& child : object.Children()) Add(*child, earlier.Find(child.get()));
    }
    // A leaf at index 5 gets 6; with three objects below it, it gets 9. A walk can jump to this
    // index to skip the subtree.
    all.nodes[at].end = static_cast<std::uint32_t>(all.nodes.size());
}

// Built on the first call after a change and reused until Refresh drops it. The reference is to
// that cache, so its contents change with the next rebuild.
const std::vector<SceneIndex::LiveRenderer>& SceneIndex::LiveRenderers() const {
    if (liveKnown) return live;
    live.clear();
    ForEachActive([&](const Node& node, long sequence) {
        for (const SpriteRenderer* sprite : RenderersOf(node)) {
            if (sprite->IsActiveAndEnabled()) live.push_back({sprite, sequence});
        }
    });
    liveKnown = true;
    return live;
}

Camera* SceneIndex::MainCamera() const {
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    // An object is active and kept only when all above it are, so the camera nodes alone tell.
    for (std::uint32_t index : all.cameraNodes) {
        const Node& n = all.nodes[index];
        if (!n.object->ActiveInHierarchy() || n.object->IsDestroyed()) continue;
        // Nodes in cameraNodes have at least one camera, so this index is valid. Only an object's
        // first camera is considered: if that one is disabled, a second on the same object is not
        // tried.
        Camera* camera = all.cameras[n.cameras];
        if (!camera->Enabled()) continue;
        if (!tagged && n.object->Tag() == "MainCamera") tagged = camera;
        // The strict comparison lets the earlier camera win a tie: depths 0, -1, -1 give the
        // second one.
        if (!lowest || camera->Depth() < lowest->Depth()) lowest = camera;
    }
    // The tag wins whatever the depth; with no enabled camera on an active object the answer is
    // null.
    return tagged ? tagged : lowest;
}

}  // namespace Engine
