/*
 * Decides whether a touch point falls inside a polygon held in its object's local coordinates. A
 * world point is brought into local space, shifted by the offset, turned away early by a cached
 * box and only then tested against the edges. SetPoints replaces the points and refreshes that
 * box, so the box collider and both Configure methods go through it.
 */
#include "engine/render/Collider2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"

namespace Engine {

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    if (points.size() < 3) return false;
    // The object's own z is used so that the point lies in the object's plane before the inverse
    // transform.
    return ContainsLocal(GetTransform().InverseTransformPoint(Vec3{world.x, world.y, GetTransform().Position().z}).XY());
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    // The old box stays, which does no harm because fewer than three points never pass
    // ContainsLocal.
    if (points.empty()) return;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

bool PolygonCollider2D::ContainsLocal(Vec2 local) const {
    if (points.size() < 3) return false;
    // Points and box are stored without the offset, so it is taken off the tested point instead.
    const Vec2 p{local.x - offset.x, local.y - offset.y};
    // Well clear of the box round the points (more than the edge tolerance and rounding): outside.
    const float margin = 1e-4f * (1 + std::max(bounds.width, bounds.height));
    if (p.x < bounds.x - margin || p.y < bounds.y - margin || p.x > bounds.x + bounds.width + margin ||
        p.y > bounds.y + bounds.height + margin) {
        return false;
    }
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // On an edge counts as inside, so neighbouring outlines leave no gap.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool within = p.x >= std::min(a.x, b.x) - 1e-6f && p.x <= std::max(a.x, b.x) + 1e-6f &&
                            p.y >= std::min(a.y, b.y) - 1e-6f && p.y <= std::max(a.y, b.y) + 1e-6f;
        if (within && std::abs(cross) < 1e-6f) return true;
        // Counts edges crossed by a ray towards +x; an odd count means inside. Testing one end
        // with > on both sides counts a shared corner once and rules out level edges, so the
        // division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::Configure(const nlohmann::json& fields) {
    offset = JsonFields::ReadVec2(fields, "offset", offset);
    auto it = fields.find("points");
    // Without a points array the present outline is kept, while an empty array clears it.
    if (it == fields.end() || !it->is_array()) return;
    std::vector<Vec2> read;
    for (const auto& p : *it) {
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number()) {
            read.push_back({p[0].get<float>(), p[1].get<float>()});
        } else if (p.is_object()) {
            read.push_back({JsonFields::ReadFloat(p, "x", 0), JsonFields::ReadFloat(p, "y", 0)});
        }
    }
    SetPoints(std::move(read));
}

void BoxCollider2D::SetSize(Vec2 value) {
    size = value;
    const float hx = size.x / 2, hy = size.y / 2;
    // Centred on the local origin: a size of 2 x 1 gives corners at ±1 and ±0.5.
    SetPoints({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

void BoxCollider2D::Configure(const nlohmann::json& fields) {
    SetOffset(JsonFields::ReadVec2(fields, "offset", Offset()));
    SetSize(JsonFields::ReadVec2(fields, "size", size));
}

}  // namespace Engine
