// The toast: a short line of text that fades in, stays two seconds and goes
// ("Not enough space!", "Gold is not enough!"). Opened with the text to show.
#pragma once
#include "frame/kits/UGuiForm.h"

namespace Engine { class Text; }

namespace Mossvale {

class TipForm : public UGuiForm {
public:
    static constexpr float ShowSeconds = 2.0f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const Engine::Text* TipText() const { return tipText; }

private:
    Engine::Text* tipText = nullptr;
    float time = 0;
};

}  // namespace Mossvale
