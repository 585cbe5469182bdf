// The February event's two information windows: EventDayForm (form 162) and
// EventChoiceForm (no form id). Each shows the season's banner, closes with
// the close sound from its close button and on a tap beside its panel.
// Nothing in the game opens them yet.
#pragma once
#include <any>

#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class EventInfoForm : public UGuiForm {
public:
    bool ClickBgClose() const override { return true; }
    void OnInit(const std::any& userData) override;

    void CloseBtnClick();
    const Engine::Image* Head() const { return HeadImage; }

private:
    Engine::Image* HeadImage = nullptr;
};

class EventDayForm final : public EventInfoForm {};

class EventChoiceForm final : public EventInfoForm {};

}  // namespace Mossvale
