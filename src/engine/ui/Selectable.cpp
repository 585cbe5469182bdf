/*
 * Records pointer presses and turns them, with the interactable state, into a tint during
 * LateUpdate. The tint is recomputed there each time, so a change in a group above needs no
 * notification to show.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetGameObject().GetComponent<Graphic>();
}

// A press on a disabled control is not recorded.
void Selectable::OnPointerDown(PointerEventData&) { pressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed = false; }

void Selectable::LateUpdate() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (transition == Transition::None) {
        // Writes white even without a transition, clearing a tint left from before.
        g->SetTint(Color::White());
    } else if (!IsInteractable()) {
        g->SetTint({0.78f, 0.78f, 0.78f, 0.5f});
    } else if (pressed) {
        g->SetTint({0.78f, 0.78f, 0.78f, 1});
    } else {
        g->SetTint(Color::White());
    }
}

void Selectable::Configure(const nlohmann::json& fields) {
    interactable = JsonFields::ReadBool(fields, "interactable", interactable);
    // A missing or unknown name keeps the current transition.
    const std::string t = JsonFields::ReadString(fields, "transition", "");
    if (t == "None") transition = Transition::None;
    else if (t == "ColorTint") transition = Transition::ColorTint;
}

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic = g; }

}  // namespace Engine
