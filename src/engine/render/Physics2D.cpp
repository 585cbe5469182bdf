/*
 * Finds the colliders under one world point and writes the hits in order into the caller's span.
 * Both public entry points end in Run, which takes the scene index from the world's hub, or fills
 * a local one when there is no hub, and passes the nodes with colliders to a Cast. The Cast
 * filters by layer, enabled state, shape and distance and keeps the best hits sorted as they
 * arrive. Run then copies them out, so a call answers at most 64 hits even for a larger span.
 */
#include "engine/render/Physics2D.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Presentation.h"
#include "engine/render/SceneIndex.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// A hit with the keys that break ties at equal distance. Layer and order stay 0 when the object
// has no sprite renderer or the world has no hub.
struct Candidate {
    RaycastHit2D hit;
    int layer = 0;
    int order = 0;
    long sequence = 0;
};

// True when `a` comes before `b` in the documented hit order.
bool Before(const Candidate& a, const Candidate& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    return a.sequence > b.sequence;
}

struct Cast {
    Vec2 point;
    int mask = -1;
    float eyeZ = 0;
    float distance = Physics2D::Infinity;
    SortingLayers* layers = nullptr;
    std::span<RaycastHit2D> results;
    Candidate kept[64];
    int count = 0;

    // Inserts into a sorted, bounded list: walks up from the end past the hits that c precedes,
    // then moves those down by one. A full list loses its last hit: with a limit of 2 and
    // distances 3 and 7 kept, an offer of 5 leaves 3 and 5, and an offer of 9 changes nothing.
    void Offer(const Candidate& c) {
        const int limit = static_cast<int>(std::min<size_t>(results.size(), std::size(kept)));
        if (limit == 0) return;
        int at = count;
        while (at > 0 && Before(c, kept[at - 1])) --at;
        if (at >= limit) return;
        const int last = std::min(count, limit - 1);
        for (int i = last; i > at; --i) kept[i] = kept[i - 1];
        kept[at] = c;
        if (count < limit) ++count;
    }

    // The point in the space of the last parent asked for: siblings (the tiles
    // of a board) share it, so it is worked out once for all of them.
    const GameObject* lastParent = nullptr;
    // Null is a valid parent, so lastParent alone cannot tell "none asked yet" from "a root
    // object"; without this flag a first root object would get an unset point.
    bool parentKnown = false;
    Vec3 inParent;

    Vec2 LocalPoint(const GameObject& object) {
        const GameObject* parent = object.Parent();
        if (!parentKnown || parent != lastParent) {
            const Vec3 world{point.x, point.y, 0};
            inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
            lastParent = parent;
            parentKnown = true;
        }
        return object.GetTransform().InverseTransformFromParent(inParent).XY();
    }

    void Visit(const SceneIndex& scene, const SceneIndex::Node& node, long sequence) {
        const GameObject& object = *node.object;
        // The & 31 keeps the shift within an int's 32 bits for any layer number; layer 3 tests the
        // bit of value 8.
        if ((mask & (1 << (object.Layer() & 31))) == 0) return;
        std::optional<Vec2> local;
        for (PolygonCollider2D* collider : scene.CollidersOf(node)) {
            if (!collider->IsActiveAndEnabled()) continue;
            // Worked out at most once per object, and not at all when its colliders are disabled.
            if (!local) local = LocalPoint(object);
            if (!collider->ContainsLocal(*local)) continue;
            Candidate c;
            c.hit.collider = collider;
            c.hit.point = point;
            // An object at z -0.5 with the eye at -9.5 is at distance 9.
            c.hit.distance = object.GetTransform().Position().z - eyeZ;
            if (c.hit.distance < 0 || c.hit.distance > distance) continue;  // behind the ray's start or past its end
            if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && layers) {
                c.layer = sprite->SortingLayerIndex(*layers);
                c.order = sprite->SortingOrder();
            }
            c.sequence = sequence;
            Offer(c);
        }
    }
};

int Run(const World& world, Vec2 point, std::span<RaycastHit2D> results, int layerMask, float eyeZ, float distance) {
    Presentation* hub = Presentation::Of(world);
    Cast cast;
    cast.point = point;
    cast.mask = layerMask;
    cast.eyeZ = eyeZ;
    cast.distance = distance;
    cast.layers = hub ? &hub->Layers() : nullptr;
    cast.results = results;
    SceneIndex own;
    // Without a hub the index is built from nothing for this one cast; the hub's index is kept
    // between casts.
    if (!hub) own.Refresh(world);
    const SceneIndex& scene = hub ? hub->Scene() : own;
    scene.ForEachActiveWithColliders(
        [&](const SceneIndex::Node& node, long order) { cast.Visit(scene, node, order); });
    for (int i = 0; i < cast.count; ++i) results[i] = cast.kept[i].hit;
    return cast.count;
}

}  // namespace

GameObject* RaycastHit2D::Object() const { return collider ? &collider->GetGameObject() : nullptr; }

const std::string& RaycastHit2D::Tag() const {
    // Static, so the reference answered for a miss stays valid after the call.
    static const std::string none;
    return collider ? collider->GetGameObject().Tag() : none;
}

int Physics2D::GetRayIntersectionNonAlloc(const Camera& camera, Vec2 screenPoint, std::span<RaycastHit2D> results,
                                          int layerMask, float distance) {
    const Vec3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const float start = camera.GetTransform().Position().z + camera.NearClipPlane();
    return Run(camera.GetWorld(), world.XY(), results, layerMask, start, distance);
}

int Physics2D::OverlapPointNonAlloc(const World& world, Vec2 worldPoint, std::span<RaycastHit2D> results,
                                    int layerMask, float eyeZ, float distance) {
    return Run(world, worldPoint, results, layerMask, eyeZ, distance);
}

}  // namespace Engine
