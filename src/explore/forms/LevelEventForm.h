// The list of event explore levels (101 to 100 + MaxLevel, over the event
// slot), opened from the island's event button, with the event's time left.
// Entering the level after a claimed map first asks, since the finished map
// is left behind.
#pragma once
#include "explore/forms/ExploreLevelList.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class LevelEventForm : public ExploreLevelList {
public:
    LevelEventForm() : ExploreLevelList(101, 2) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void GoClick(ExploreItem& row) override;
    // Enters the chosen level, if one was chosen.
    void Go();
    void EnterTipClick() { Go(); }
    void CloseTipClick();

    Engine::GameObject* TipObj() const { return tipObj; }
    Engine::Text* RemainTime() const { return remainTime; }
    int EnterId() const { return enterId; }

private:
    Engine::GameObject* tipObj = nullptr;
    Engine::Text* remainTime = nullptr;
    int enterId = 0;
};

}  // namespace Mossvale
