// A button: onClick runs when a press is released over it while it is
// interactable.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return onClick; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> onClick;
};

}  // namespace Engine
