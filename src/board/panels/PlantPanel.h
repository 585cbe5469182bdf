// The regrowth panel of a plant: the harvests left on a segmented bar, the
// time until the next harvest and a button to hurry it. Its parts are the
// template's children "Progree" (a ProgreeView), "TimeText" and the button
// "CutBtn" with "CutBtn/BtnText".
#pragma once
#include <cstdint>
#include <string>

#include "board/panels/BaseCutPanel.h"

namespace Engine {
class Text;
}

namespace Mossvale {

class ProgreeView;

class PlantPanel : public BaseCutPanel {
public:
    using BaseCutPanel::Show;
    void Show(int max, int left, int time);
    void SetTime(std::int32_t time);

    std::string TimeShown() const;
    std::string ButtonShown() const;

protected:
    void Awake() override;

private:
    Engine::Text* timeText = nullptr;
    ProgreeView* progree = nullptr;
    Engine::Text* btnText = nullptr;
};

}  // namespace Mossvale
