/*
 * Keeps a toggle's value, its check mark and its group in step. Start resolves what Configure
 * could only name, and clicks go through SetIsOn, the path that notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

namespace Engine {

void Toggle::Start() {
    if (!graphic && !graphicName.empty()) graphic = GetGameObject().Find(graphicName);
    if (!group) group = GetGameObject().GetComponentInParent<ToggleGroup>();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetActive(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    if (value && group) {
        std::vector<Toggle*> mates;
        group.Get()->GetGameObject().GetComponentsInChildren(mates);
        for (Toggle* t : mates) {
            // The recursion ends here: a mate set to false skips the group branch. Its listeners
            // run before this toggle's own.
            if (t != this && t->group.Get() == group.Get()) t->SetIsOn(false);
        }
    }
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A click cannot turn off the chosen toggle of a group, so the group keeps its choice.
    if (group && isOn) return;
    SetIsOn(!isOn);
}

void Toggle::Configure(const nlohmann::json& fields) {
    Selectable::Configure(fields);
    isOn = JsonFields::ReadBool(fields, "isOn", isOn);
    graphicName = JsonFields::ReadString(fields, "graphic", graphicName);
}

void Toggle::SetGroup(ToggleGroup* g) { group = g; }

}  // namespace Engine
