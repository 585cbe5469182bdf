// The rectangle of a UI object inside its parent's rectangle: anchors (as
// fractions of the parent), a pivot (as a fraction of itself), a size delta
// and an anchored position (the pivot's offset from its anchor point).
//
// The object's Transform keeps the local position, so moves and tweens of
// the transform work on UI objects; when the parent's rectangle changes
// (a resized screen), the next layout shifts the object so its anchored
// position stays what it was.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    // Setting anchors or pivot keeps the anchored position and size delta.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v) { sizeDelta = v; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Rectangle in this object's own local space (pivot at the origin).
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    // The same inside a parent rectangle already known (a pass going down the tree).
    Rect LocalRect(const Rect& parentRect) const;
    // The parent's local rectangle; empty when the parent has no rect transform.
    Rect ParentRect() const;
    Vec2 Size() const;
    // Sets the size along one axis (0 x, 1 y) under the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vec3 corners[4]) const { GetWorldCorners(LocalRect(), corners); }
    // The corners of this object's local rectangle `local` (its LocalRect).
    void GetWorldCorners(const Rect& local, Vec3 corners[4]) const;
    Vec3 WorldCenter() const;

    // Stretches to the screen's safe area (x, y, size in pixels of a screen
    // of `screen` size); `toBottom` keeps the bottom edge at the screen's.
    void FitToSafeArea(Rect safeArea, Vec2 screen, bool toBottom = false);

    // Applies a changed parent rectangle (see above); the layout pass calls it.
    void RefreshLayout() { RefreshLayout(ParentRect()); }
    void RefreshLayout(const Rect& parentRect);

    void Configure(const nlohmann::json& fields) override;

    // The object's rect transform, added when missing.
    static RectTransform& Of(GameObject& object);

private:
    Vec2 SizeIn(const Rect& parentRect) const;
    Vec2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
    Vec2 AnchorReferenceIn(const Rect& parentRect) const;
    void EnsureLaidOut() const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    mutable std::optional<Vec2> pendingAnchored;
    mutable std::optional<Vec2> lastReference;
};

}  // namespace Engine
