/*
 * Turns a pointer position into a value within a range and shows it through the fill rectangle's
 * right anchor. Press and drag share FromPointer, and Clean limits values before they are stored.
 * Configure stores the value without an event; Start finds the fill child and draws the first
 * state.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::Start() {
    if (!fill && !fillName.empty()) {
        if (GameObject* o = GetGameObject().Find(fillName)) fill = &RectTransform::Of(*o);
    }
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

float Slider::Clean(float v) const {
    // Sorting the ends lets a reversed range work.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = v < lo ? lo : (v > hi ? hi : v);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero. A range from 10 down to 0 with value 4 gives -6 / -10 =
    // 0.6.
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clean(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float cleaned = Clean(v);
    // Comparing the cleaned value keeps drags beyond an end, or within one whole number, from
    // repeating the event.
    if (cleaned == value) return;
    SetValueWithoutNotify(cleaned);
    onValueChanged.Invoke(value);
}

void Slider::SetFillRect(RectTransform* rect) {
    fill = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* f = fill.Get()) f->SetAnchorMax({NormalizedValue(), f->AnchorMax().y});
}

void Slider::FromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    Canvas* canvas = nullptr;
    if (auto* g = GetGameObject().GetComponent<Graphic>()) canvas = g->GetCanvas();
    if (!canvas) return;
    const Vec3 local = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(data.position));
    const Engine::Rect r = rect.LocalRect();
    if (r.width <= 0) return;
    // Measured from the left edge: width 200 with r.x -100 and local x 50 gives 0.75.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FromPointer(data); }

void Slider::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    Selectable::Configure(fields);
    minValue = ReadFloat(fields, "minValue", minValue);
    maxValue = ReadFloat(fields, "maxValue", maxValue);
    wholeNumbers = ReadBool(fields, "wholeNumbers", wholeNumbers);
    // Read after the limits and wholeNumbers, which Clean uses.
    value = Clean(ReadFloat(fields, "value", value));
    fillName = ReadString(fields, "fillRect", fillName);
}

}  // namespace Engine
