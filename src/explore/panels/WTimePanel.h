// The cool-down panel over a permanent resource: the time left as
// "hh:mm:ss", counted in whole seconds of frame time, and the diamonds
// that skip it. Its end action runs once the count drops below 0, or with
// the seconds left when the speed-up button is pressed. Its parts are the
// template's children "TimeText", "DiamondText" and "SpeedBtn" (a button).
#pragma once
#include <functional>
#include <string>

#include "board/panels/BaseWuiPanel.h"

namespace Engine { class Text; }

namespace Mossvale {

class WTimePanel : public BaseWuiPanel {
public:
    using BaseWuiPanel::Show;
    void Show(int time, std::function<void(int)> call);
    void SetCount(int num);
    void SpeedBtnClick();
    // One frame of `seconds`.
    void Step(float seconds);

    int Time() const { return time; }
    std::string TimeShown() const;
    std::string DiamondShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Text* TimeText = nullptr;
    Engine::Text* DiamondText = nullptr;
    int time = 0;
    bool isInit = false;
    std::function<void(int)> endAction;
    float deTime = 0;
};

}  // namespace Mossvale
