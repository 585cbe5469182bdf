// The cut panel over a resource: the cuts left on a segmented bar, the
// energy of the next cut with its icon and, before the final cut only, how
// long that cut runs. Its parts are the template's children "TimeObject"
// with "TimeObject/TimeText", "Progree" (a ProgreeView) and the button
// "CutBtn" with "CutBtn/EnergyImage" and "CutBtn/EnergyText".
#pragma once
#include <string>

#include "board/panels/BaseCutPanel.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ProgreeView;

class CutPanel : public BaseCutPanel {
public:
    static constexpr Engine::Vec2 FinalCutSize{204, 210};
    static constexpr Engine::Vec2 CutSize{204, 158};

    using BaseCutPanel::Show;
    void Show(int allNum, int remainNum, int energy, int time, const std::string& image);

    bool TimeShown() const;
    std::string TimeText() const;
    std::string EnergyShown() const;
    int EnergyNum() const { return energyNum; }
    Engine::Vec2 Size() const;

protected:
    void Awake() override;

private:
    Engine::Text* timeText = nullptr;
    Engine::GameObject* timeObject = nullptr;
    ProgreeView* progree = nullptr;
    Engine::Text* energyText = nullptr;
    Engine::Image* energyImage = nullptr;
    int energyNum = 0;
};

}  // namespace Mossvale
