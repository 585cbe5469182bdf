/*
 * Works out a UI rectangle from anchors, pivot and size delta, and converts between the anchored
 * position and the Transform's local position. The Transform holds the actual position;
 * lastReference remembers the anchor point it was last measured against, and the anchored position
 * is the difference. A configured position waits in pendingAnchored until EnsureLaidOut applies
 * it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return {0, 0, 0, 0};
    // Climbs recursively, because the parent's rectangle depends on its own parent's; an ancestor
    // without a rect transform ends the climb.
    if (auto* r = parent->GetComponent<RectTransform>()) return r->LocalRect();
    return {0, 0, 0, 0};
}

// The anchor point lies between the two anchors at the pivot's fraction. With parent x -400, width
// 800, anchors 0.25 and 0.75 and pivot 1, it is -400 + 800 * 0.75 = 200.
Vec2 RectTransform::AnchorReferenceIn(const Rect& p) const {
    return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

void RectTransform::EnsureLaidOut() const {
    // A set reference means layout is done; resetting it makes the next call measure again and
    // apply any waiting position.
    if (lastReference) return;
    lastReference = AnchorReference();
    if (pendingAnchored) {
        Transform& t = GetGameObject().GetTransform();
        const Vec3 local = t.LocalPosition();
        t.SetLocalPosition({lastReference->x + pendingAnchored->x, lastReference->y + pendingAnchored->y, local.z});
        pendingAnchored.reset();
    }
}

void RectTransform::RefreshLayout(const Rect& parentRect) {
    if (!lastReference) {
        EnsureLaidOut();
        return;
    }
    const Vec2 now = AnchorReferenceIn(parentRect);
    if (now == *lastReference) return;
    Transform& t = GetTransform();
    const Vec3 local = t.LocalPosition();
    // Shifts by the reference's change, which keeps moves made directly on the Transform:
    // reference 400 to 500 takes local 430 to 530, still 30 from the anchor.
    t.SetLocalPosition({local.x + now.x - lastReference->x, local.y + now.y - lastReference->y, local.z});
    lastReference = now;
}

Vec2 RectTransform::AnchoredPosition() const {
    EnsureLaidOut();
    const Vec3 local = GetTransform().LocalPosition();
    return {local.x - lastReference->x, local.y - lastReference->y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Uses up a waiting configured position first, so it can't later replace p.
    EnsureLaidOut();
    const Vec2 ref = AnchorReference();
    lastReference = ref;
    const Vec3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({ref.x + p.x, ref.y + p.y, local.z});
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Must be read before the anchor changes, as it is measured from the old reference; the setter
    // then applies it to the new one.
    const Vec2 keep = AnchoredPosition();
    anchorMin = v;
    SetAnchoredPosition(keep);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    const Vec2 keep = AnchoredPosition();
    anchorMax = v;
    SetAnchoredPosition(keep);
}

void RectTransform::SetPivot(Vec2 v) {
    const Vec2 keep = AnchoredPosition();
    pivot = v;
    SetAnchoredPosition(keep);
}

Vec2 RectTransform::Size() const { return SizeIn(ParentRect()); }

Vec2 RectTransform::SizeIn(const Rect& p) const {
    // Anchors set apart stretch with the parent: 0 to 1 in a width of 800 with delta -20 gives
    // 780. Equal anchors leave just the delta.
    return {(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
    const Vec2 s = SizeIn(parentRect);
    // Puts the pivot at the origin: width 200 with pivot 0.25 starts at -50.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::OffsetMin() const {
    const Vec2 a = AnchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    const Vec2 a = AnchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // The upper-right corner stays fixed while size and position are rebuilt. With max 100, v 20
    // and pivot 0.5, the delta is 80 and the anchored position 60.
    const Vec2 max = OffsetMax();
    sizeDelta = {max.x - v.x, max.y - v.y};
    SetAnchoredPosition({v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 min = OffsetMin();
    sizeDelta = {v.x - min.x, v.y - min.y};
    SetAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = ParentRect();
    // Solves SizeIn for the delta: size 600 under full-width anchors in a parent of 800 needs
    // -200.
    if (axis == 0) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
}

void RectTransform::GetWorldCorners(const Rect& r, Vec3 corners[4]) const {
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Vec3 RectTransform::WorldCenter() const {
    const Rect r = LocalRect();
    return GetTransform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void RectTransform::FitToSafeArea(Rect safe, Vec2 screen, bool toBottom) {
    if (screen.x <= 0 || screen.y <= 0) return;
    // Pixels become anchor fractions: safe y 100 on a screen 2000 high gives 0.05.
    const Vec2 min{safe.x / screen.x, toBottom ? 0 : safe.y / screen.y};
    const Vec2 max{(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    anchorMin = min;
    anchorMax = max;
    sizeDelta = {0, 0};
    lastReference.reset();
    // Replaces any waiting position, so the layout below centres the pivot reference on the new
    // anchors with zero offset.
    pendingAnchored = Vec2{0, 0};
    EnsureLaidOut();
}

void RectTransform::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    anchorMin = ReadVec2(fields, "anchorMin", anchorMin);
    anchorMax = ReadVec2(fields, "anchorMax", anchorMax);
    pivot = ReadVec2(fields, "pivot", pivot);
    sizeDelta = ReadVec2(fields, "sizeDelta", sizeDelta);
    if (fields.contains("anchoredPosition")) pendingAnchored = ReadVec2(fields, "anchoredPosition", {0, 0});
    lastReference.reset();
}

}  // namespace Engine
