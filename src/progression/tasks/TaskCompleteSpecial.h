// The task-complete form's celebration of a palace built or an animal freed:
// the piece, its gold, diamonds and energy, and the palace's fireworks or
// the animal's party. Its parts are the children "CurCanvas" (a canvas
// sorted above the form), and under it "GoldImage", "DiamondImage",
// "EnergyImage", "GoldText", "DiamondText", "EnergyText", "ItemImage" and
// "Celebrations/0" (palace), "Celebrations/1" (animal).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "progression/tasks/TaskReward.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class TaskCompleteSpecial : public Engine::Component {
public:
    static constexpr float PalaceScale = 1;
    static constexpr float AnimalScale = 2;
    static constexpr float RaySeconds = 6;

    // `type` Build shows palace `id`, Key animal `id`; `reward` is the piece's gold and diamonds.
    void Show(int type, int id, const TaskReward& reward);
    // The celebration stops turning (the form closes).
    void Stop();
    // Draws the panel two above the form's order and the shown celebration's particles one above.
    void SortAbove(int formOrder);

    int type = 0;
    int RewardEnergy = 0;
    Engine::Canvas* CurCanvas = nullptr;
    Engine::Image* GoldImage = nullptr;
    Engine::Image* DiamondImage = nullptr;
    Engine::Image* EnergyImage = nullptr;
    Engine::Image* ItemImage = nullptr;
    const Engine::Text* Gold() const { return GoldText; }
    const Engine::Text* Diamond() const { return DiamondText; }
    const Engine::Text* Energy() const { return EnergyText; }
    // The celebration shown: 0 the palace's, 1 the animal's, -1 none.
    int CelebrationShown() const;

protected:
    void Awake() override;

private:
    void Bind();
    void Celebrate(int index);

    Engine::Text* GoldText = nullptr;
    Engine::Text* DiamondText = nullptr;
    Engine::Text* EnergyText = nullptr;
    std::vector<Engine::GameObject*> AnimationObjs;
    bool bound = false;
};

}  // namespace Mossvale
