// The build-or-remove panel of an unbuilt building or a withered plant: a
// free "Build" button, or "Remove" for its energy, with the work's time.
// Its parts are the template's children "TimeText", "CutObject" (a button)
// with "CutObject/CutText", and "RemoveObject" (a button) with
// "RemoveObject/RemoveText" and "RemoveObject/EnergyText".
#pragma once
#include <string>

#include "board/panels/BaseCutPanel.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class PlantCutPanel : public BaseCutPanel {
public:
    using BaseCutPanel::Show;
    void Show(int time, int energy);

    bool BuildShown() const;
    bool RemoveShown() const;
    std::string TimeShown() const;
    std::string CutShown() const;
    std::string RemoveLabel() const;
    std::string EnergyShown() const;

protected:
    void Awake() override;

private:
    Engine::Text* TimeText = nullptr;
    Engine::Text* CutText = nullptr;
    Engine::Text* RemoveText = nullptr;
    Engine::Text* EnergyText = nullptr;
    Engine::GameObject* CutObject = nullptr;
    Engine::GameObject* RemoveObject = nullptr;
};

}  // namespace Mossvale
