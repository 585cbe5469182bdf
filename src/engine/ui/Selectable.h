// The base of UI controls: interactable (also switched off by an alpha
// group above), a colour tint on its target graphic while pressed or
// disabled, or no transition at all.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    // Interactable and not switched off by an alpha group.
    bool IsInteractable() const;
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition t) { transition = t; }
    // The graphic tinted (the one on the same object when not set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void LateUpdate() override;

private:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    WeakRef<Graphic> targetGraphic;
    bool pressed = false;
};

}  // namespace Engine
