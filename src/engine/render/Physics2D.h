// 2D ray casts from an orthographic camera through a screen point, into a
// caller's buffer (nothing is allocated). Hits come nearest first: the
// collider's object z ascending (the camera looks along +z); equal z breaks
// by the sorting of a sprite renderer on the hit object (higher layer and
// order first), then by the later object in hierarchy order.
#pragma once
#include <limits>
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class GameObject;
class PolygonCollider2D;
class World;

struct RaycastHit2D {
    PolygonCollider2D* collider = nullptr;
    Vec2 point;          // world point hit
    float distance = 0;  // along the ray from the camera
    GameObject* Object() const;
    const std::string& Tag() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Casts through `screenPoint`, from the camera's near plane and at most
    // `distance` along +z; fills at most results.size() hits and answers how
    // many. Layers whose bit is clear in `layerMask` are skipped.
    static int GetRayIntersectionNonAlloc(const Camera& camera, Vec2 screenPoint, std::span<RaycastHit2D> results,
                                          int layerMask = AllLayers, float distance = Infinity);
    // The same for a world point (a ray straight down the z axis).
    static int OverlapPointNonAlloc(const World& world, Vec2 worldPoint, std::span<RaycastHit2D> results,
                                    int layerMask = AllLayers, float eyeZ = -1e9f, float distance = Infinity);
};

}  // namespace Engine
