// A scroll view: dragging moves its content inside its rect (the
// viewport), clamped so the content never leaves it. The normalised
// position runs 0..1 (0 is left / bottom). Subclasses hear drag begin and end.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect);
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool v) { horizontal = v; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool v) { vertical = v; }
    bool IsDragging() const { return dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    UiEvent<Vec2>& OnValueChanged() { return onValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void Start() override;

private:
    // How far the content may move from its lowest position, per axis (canvas units).
    Vec2 Slack() const;
    Vec2 ContentOffset() const;  // the content's lower-left relative to the view's
    void SetContentOffset(Vec2 offset);

    WeakRef<RectTransform> content;
    std::string contentName;
    bool horizontal = false;
    bool vertical = true;
    bool dragging = false;
    UiEvent<Vec2> onValueChanged;
};

}  // namespace Engine
