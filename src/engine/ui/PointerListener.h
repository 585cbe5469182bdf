// Lets code that is not a UI control hear the pointer on an object: add it
// to a panel, a background or a world panel and listen to down, up and
// click (the event says which graphic was actually hit).
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class PointerListener final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler {
public:
    UiEvent<PointerEventData&>& OnDown() { return onDown; }
    UiEvent<PointerEventData&>& OnUp() { return onUp; }
    UiEvent<PointerEventData&>& OnClick() { return onClick; }

    void OnPointerDown(PointerEventData& data) override { onDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { onUp.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { onClick.Invoke(data); }

private:
    UiEvent<PointerEventData&> onDown, onUp, onClick;
};

}  // namespace Engine
