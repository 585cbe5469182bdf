#include "engine/render/Collider2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"

namespace Engine {

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    if (points.size() < 3) return false;
    return ContainsLocal(GetTransform().InverseTransformPoint(Vec3{world.x, world.y, GetTransform().Position().z}).XY());
}

bool PolygonCollider2D::ContainsLocal(Vec2 local) const {
    if (points.size() < 3) return false;
    const Vec2 p{local.x - offset.x, local.y - offset.y};
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // On an edge counts as inside, so neighbouring outlines leave no gap.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool within = p.x >= std::min(a.x, b.x) - 1e-6f && p.x <= std::max(a.x, b.x) + 1e-6f &&
                            p.y >= std::min(a.y, b.y) - 1e-6f && p.y <= std::max(a.y, b.y) + 1e-6f;
        if (within && std::abs(cross) < 1e-6f) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::Configure(const nlohmann::json& fields) {
    offset = JsonFields::ReadVec2(fields, "offset", offset);
    auto it = fields.find("points");
    if (it == fields.end() || !it->is_array()) return;
    std::vector<Vec2> read;
    for (const auto& p : *it) {
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number()) {
            read.push_back({p[0].get<float>(), p[1].get<float>()});
        } else if (p.is_object()) {
            read.push_back({JsonFields::ReadFloat(p, "x", 0), JsonFields::ReadFloat(p, "y", 0)});
        }
    }
    points = std::move(read);
}

void BoxCollider2D::SetSize(Vec2 value) {
    size = value;
    const float hx = size.x / 2, hy = size.y / 2;
    points = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

void BoxCollider2D::Configure(const nlohmann::json& fields) {
    offset = JsonFields::ReadVec2(fields, "offset", offset);
    SetSize(JsonFields::ReadVec2(fields, "size", size));
}

}  // namespace Engine
