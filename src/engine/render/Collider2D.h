// 2D touch areas: a polygon of points in the object's local coordinates
// (a box is a four-point polygon). Ray casts find them by their object's
// layer and report their object's tag.
#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class PolygonCollider2D : public Component {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { offset = value; }
    // Whether a world point lies inside the outline (edges count as inside).
    bool OverlapPoint(Vec2 world) const;
    // The same for a point already in the object's local space.
    bool ContainsLocal(Vec2 local) const;

    void Configure(const nlohmann::json& fields) override;

private:
    std::vector<Vec2> points;
    Rect bounds;  // of the points, so a point far outside is turned away without the polygon
    Vec2 offset;
};

class BoxCollider2D final : public PolygonCollider2D {
public:
    BoxCollider2D() { SetSize({1, 1}); }
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    void Configure(const nlohmann::json& fields) override;

private:
    Vec2 size{1, 1};
};

}  // namespace Engine
