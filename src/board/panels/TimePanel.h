// The time-left panel of a waiting piece (the explore box): the hours,
// minutes and seconds left, counting down once a second while it shows.
// One panel for the whole board, an action panel like the sell panel. Its
// part is the template's text "TimeText".
#pragma once
#include <cstdint>
#include <string>

#include "board/panels/BaseCutPanel.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class TimePanel : public BaseCutPanel {
public:
    using BaseCutPanel::Show;
    void Show(int time);
    void SetCount(std::int32_t num);
    // One second less, never below 0.
    void CountTime();

    int Time() const { return time; }
    std::string TimeShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Text* TimeText = nullptr;
    int time = 0;
    bool isInit = false;
    float sinceTick = 0;
};

}  // namespace Mossvale
