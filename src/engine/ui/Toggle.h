// An on/off control: a click flips isOn (a toggle in a group only turns on,
// and turns the others of its group off); its graphic (the check mark)
// shows while on.
#pragma once
#include "engine/core/Liveness.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class ToggleGroup final : public Component {};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    // Runs onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UiEvent<bool>& OnValueChanged() { return onValueChanged; }
    void SetGraphic(GameObject* checkMark) { graphic = checkMark; }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& data) override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void Start() override;

private:
    void ShowGraphic();

    bool isOn = false;
    UiEvent<bool> onValueChanged;
    GameObject* graphic = nullptr;  // a child of this object, found by name at start
    std::string graphicName;
    WeakRef<ToggleGroup> group;
};

}  // namespace Engine
