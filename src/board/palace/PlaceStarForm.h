// The form a palace opens when it gains a star: the star before on the
// left, the new one on the right (gently breathing), each with what a
// production pays there. It closes on a tap anywhere, once the invitation
// to tap has shown a second after it opened.
#pragma once
#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class PalaceBoxEntity;
class PalaceStarPanel;

class PlaceStarForm : public UGuiForm {
public:
    static constexpr float ClickDelay = 1.0f;
    static constexpr float BreathScale = 1.03f;

    void OnInit(const std::any& userData) override;
    // Opened with the PalaceBoxEntity* that gained the star.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    // A tap on the form: it closes once the invitation shows.
    void Click();
    void ShowClick();

    const PalaceStarPanel* LeftPanel() const { return Left; }
    const PalaceStarPanel* RightPanel() const { return Right; }
    bool ClickShown() const;

private:
    PalaceStarPanel* Left = nullptr;
    PalaceStarPanel* Right = nullptr;
    Engine::GameObject* Particle = nullptr;
    Engine::GameObject* ClickTextObj = nullptr;
};

}  // namespace Mossvale
