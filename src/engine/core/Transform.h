// Position, scale and rotation of a scene object relative to its parent.
// The world is 2D with z used for depth ties; rotation is about z, in degrees.
#pragma once
#include "engine/core/Math.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }

    Vec3 Position() const { return TransformPointFromParent(localPosition); }
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;

    // Local point of this transform to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The last step of that: a point in the parent's space into this one's.
    Vec3 InverseTransformFromParent(Vec3 inParent) const;

private:
    Vec3 TransformPointFromParent(Vec3 p) const;

    GameObject& owner;
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;
};

}  // namespace Engine
