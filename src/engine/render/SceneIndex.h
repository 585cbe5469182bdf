// The shape of one world as the draw pass, the camera look-up and the ray
// casts read it: every object in hierarchy order with the end of its subtree
// (so an inactive one is skipped whole), and the cameras, sprite renderers
// and polygon colliders on each. Refresh builds it again only when the
// world's hierarchy version has moved, and then copies the subtrees whose
// shape stayed from the last build instead of walking them; the renderers
// that draw are listed again when its activation version moves. Where things are and how they
// look is read live by the users.
#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

class Camera;
class PolygonCollider2D;
class SpriteRenderer;
class World;

class SceneIndex {
public:
    struct Node {
        GameObject* object = nullptr;
        std::uint32_t end = 0;  // one past the last node of this object's subtree
        std::uint32_t cameras = 0, renderers = 0, colliders = 0;  // where this object's start in each list
        std::uint32_t cameraCount = 0, rendererCount = 0, colliderCount = 0;
        std::uint64_t version = 0;  // the object's subtree version when it was indexed
    };

    void Refresh(const World& world);

    // Calls visit(node, sequence) for each object active in the hierarchy
    // (and not being destroyed), in hierarchy order; sequence counts them from 1.
    template <class Visit>
    void ForEachActive(Visit&& visit) const;
    // Calls visit(node, order) for each such object that has a collider, in
    // hierarchy order; `order` grows along it (inactive objects count too).
    template <class Visit>
    void ForEachActiveWithColliders(Visit&& visit) const;

    // An object's components of each kind, in the order they were added.
    std::span<Camera* const> CamerasOf(const Node& n) const { return {all.cameras.data() + n.cameras, n.cameraCount}; }
    std::span<SpriteRenderer* const> RenderersOf(const Node& n) const {
        return {all.renderers.data() + n.renderers, n.rendererCount};
    }
    std::span<PolygonCollider2D* const> CollidersOf(const Node& n) const {
        return {all.colliders.data() + n.colliders, n.colliderCount};
    }
    // Every camera, in hierarchy order.
    const std::vector<Camera*>& Cameras() const { return all.cameras; }

    // A renderer that is enabled on an active object, with that object's
    // place among the active objects (as ForEachActive counts them).
    struct LiveRenderer {
        const SpriteRenderer* sprite = nullptr;
        long sequence = 0;
    };
    // Those renderers in hierarchy order.
    const std::vector<LiveRenderer>& LiveRenderers() const;

    // The camera tagged "MainCamera", else the enabled camera of lowest depth
    // (an object's first camera counts).
    Camera* MainCamera() const;

private:
    // The lists of a build.
    struct Lists {
        std::vector<Node> nodes;
        std::vector<std::uint32_t> cameraNodes;    // the nodes with a camera
        std::vector<std::uint32_t> colliderNodes;  // and with a collider
        std::vector<Camera*> cameras;
        std::vector<SpriteRenderer*> renderers;
        std::vector<PolygonCollider2D*> colliders;
        void Clear();
    };
    static constexpr std::uint32_t NotIndexed = std::numeric_limits<std::uint32_t>::max();

    // Adds the object's subtree; `before` is its node in the last build, if it had one.
    void Add(GameObject& object, std::uint32_t before);
    // Copies a subtree of the last build whose shape stayed.
    void Copy(std::uint32_t from);

    Lists all;
    Lists previous;
    const World* world = nullptr;
    std::uint64_t version = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t activation = std::numeric_limits<std::uint64_t>::max();
    mutable std::vector<LiveRenderer> live;
    mutable bool liveKnown = false;
};

template <class Visit>
void SceneIndex::ForEachActive(Visit&& visit) const {
    long sequence = 0;
    for (std::uint32_t i = 0; i < all.nodes.size();) {
        const Node& n = all.nodes[i];
        if (!n.object->ActiveInHierarchy() || n.object->IsDestroyed()) {
            i = n.end;
            continue;
        }
        visit(n, ++sequence);
        ++i;
    }
}

template <class Visit>
void SceneIndex::ForEachActiveWithColliders(Visit&& visit) const {
    // An object is active and kept only when all above it are, so each node alone tells.
    for (std::uint32_t index : all.colliderNodes) {
        const Node& n = all.nodes[index];
        if (n.object->ActiveInHierarchy() && !n.object->IsDestroyed()) visit(n, static_cast<long>(index));
    }
}

}  // namespace Engine
