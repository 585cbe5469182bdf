/*
 * Converts points, scale and rotation between a transform's own space and the world by recursing
 * along the parent chain. Going out, each level applies scale, then rotation, then position;
 * coming in, the outermost ancestor is undone first. No result is stored, so a query costs one
 * step per ancestor.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// Positive angles turn counter-clockwise and z passes through: (1, 0) by 90 degrees gives (0, 1).
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPointFromParent(Vec3 p) const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

// With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then
// (5, 2) in the parent's space.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    return TransformPointFromParent(Rotate(scaled, localRotation) + localPosition);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    return InverseTransformFromParent(parent ? parent->InverseTransformPoint(world) : world);
}

Vec3 Transform::InverseTransformFromParent(Vec3 inParent) const {
    Vec3 p = Rotate(inParent - localPosition, -localRotation);
    // A zero scale flattens its axis and cannot be undone, so that coordinate comes back as 0
    // instead of infinity or NaN.
    auto div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    Vec3 s = localScale;
    if (parent) {
        Vec3 ps = parent->LossyScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// The sum is not wrapped: 270 under a parent at 180 gives 450.
float Transform::Rotation() const {
    const Transform* parent = Parent();
    return localRotation + (parent ? parent->Rotation() : 0.0f);
}

}  // namespace Engine
