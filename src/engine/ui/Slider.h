// A slider: a value between a minimum and a maximum, set by pressing or
// dragging along it (left to right); the fill child stretches to the value.
#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v) { wholeNumbers = v; }
    float Value() const { return value; }
    // Clamped (and rounded with whole numbers); runs onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
    UiEvent<float>& OnValueChanged() { return onValueChanged; }
    void SetFillRect(RectTransform* fill);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void Start() override;

private:
    float Clean(float v) const;
    void FromPointer(const PointerEventData& data);
    void UpdateVisuals();

    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    std::string fillName;
    WeakRef<RectTransform> fill;
};

}  // namespace Engine
