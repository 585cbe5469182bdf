// The bouncing arrow the guidance points at a button with: placed above (or,
// flipped, below) the point and gone by itself after 3 s when asked.
#pragma once
#include "engine/render/Tween.h"
#include "frame/kits/UGuiForm.h"
#include "progression/ArrowTipArgs.h"

namespace Engine { class Transform; }

namespace Mossvale {

class ArrowTipForm : public UGuiForm {
public:
    static constexpr float HideSeconds = 3.0f;
    static constexpr float Offset = 100.0f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    Engine::Transform* ArrowTip() const { return arrowTip; }

private:
    Engine::Transform* arrowTip = nullptr;
    Engine::TweenPtr jump;
    ArrowTipArgs args;
    float time = 0;
};

}  // namespace Mossvale
