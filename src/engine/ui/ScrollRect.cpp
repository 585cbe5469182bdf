#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ScrollRect::Start() {
    if (!content && !contentName.empty()) {
        if (GameObject* o = GetGameObject().Find(contentName)) content = &RectTransform::Of(*o);
    }
}

Vec2 ScrollRect::ContentOffset() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    // A content not laid out yet would take its anchored position later, over a position set now.
    c->RefreshLayout();
    const Rect view = RectTransform::Of(GetGameObject()).LocalRect();
    const Rect r = c->LocalRect();
    // Content's rect in the view's space (content is a direct child, unscaled).
    const Vec3 p = c->GetTransform().LocalPosition();
    return {p.x + r.x - view.x, p.y + r.y - view.y};
}

void ScrollRect::SetContentOffset(Vec2 offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 now = ContentOffset();
    const Vec3 p = c->GetTransform().LocalPosition();
    c->GetTransform().SetLocalPosition({p.x + offset.x - now.x, p.y + offset.y - now.y, p.z});
}

Vec2 ScrollRect::Slack() const {
    const RectTransform* c = content.Get();
    if (!c) return {};
    const Vec2 view = RectTransform::Of(GetGameObject()).Size();
    const Vec2 size = c->Size();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 slack = Slack(), offset = ContentOffset();
    // Offsets run from 0 (content's left or bottom edge on the view's) to -slack
    // (its right or top edge on the view's).
    return {slack.x > 0 ? std::clamp(-offset.x / slack.x, 0.0f, 1.0f) : 0.0f,
            slack.y > 0 ? std::clamp(-offset.y / slack.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    const Vec2 slack = Slack();
    Vec2 offset = ContentOffset();
    if (slack.x > 0) offset.x = -std::clamp(n.x, 0.0f, 1.0f) * slack.x;
    if (slack.y > 0) offset.y = -std::clamp(n.y, 0.0f, 1.0f) * slack.y;
    SetContentOffset(offset);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging = true; }

void ScrollRect::OnDrag(PointerEventData& data) {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!content || !canvas) return;
    // The pointer's movement in this view's own units, whatever the canvas's mode and scale.
    const Vec3 now = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(data.position));
    const Vec3 before = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(data.position - data.delta));
    Vec2 offset = ContentOffset();
    const Vec2 slack = Slack();
    if (horizontal) offset.x = std::clamp(offset.x + now.x - before.x, -slack.x, 0.0f);
    if (vertical) offset.y = std::clamp(offset.y + now.y - before.y, -slack.y, 0.0f);
    SetContentOffset(offset);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    horizontal = ReadBool(fields, "horizontal", horizontal);
    vertical = ReadBool(fields, "vertical", vertical);
    contentName = ReadString(fields, "content", contentName);
}

void ScrollRect::SetContent(RectTransform* rect) { content = rect; }

}  // namespace Engine
