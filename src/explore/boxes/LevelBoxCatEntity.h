// The cat that places the orders: its own picture is off and its animated
// figure ("Cat", loaded at each show) stands in for it, playing "stand1"
// and, after 20 to 40 seconds, "stand2" or "stand3" once before starting
// again. A tap opens the order form; it does not gather.
#pragma once
#include <string>

#include "explore/entities/LevelBoxEntity.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Mossvale {

class LevelBoxCatEntity final : public LevelBoxEntity {
public:
    static constexpr const char* FigureAsset = "Cat";
    static constexpr float MinWait = 20;
    static constexpr float MaxWait = 40;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Click() override;

    Engine::GameObject* AnimalObj() const { return animalObj; }
    Engine::SkeletonAnimation* AnimalSA() const { return animalSA; }
    // The clip queued after "stand1" this round.
    const std::string& NextStand() const { return nextStand; }

private:
    void ShowEffect();
    void Stand();

    Engine::GameObject* animalObj = nullptr;
    Engine::SkeletonAnimation* animalSA = nullptr;
    std::string nextStand;
    int shows = 0;  // tells a figure that arrives late which show asked for it
};

}  // namespace Mossvale
