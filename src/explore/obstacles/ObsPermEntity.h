// A permanent resource: mined for energy that grows with the open areas, it
// then places its boxes and a box of the first target's chain, and cools
// down for four hours before it can be mined again (or at once for
// diamonds). Its figure is the "PermRes" template, which plays
// "PerRes_{level}_1" while cooling and "PerRes_{level}_2" when ready.
#pragma once
#include <optional>

#include "explore/entities/ObsEntity.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace Mossvale {

class ObsPermEntity final : public ObsEntity {
public:
    static constexpr int PermTime = 14400;
    static constexpr int PermTask = 6;
    static constexpr const char* FigureAsset = "PermRes";

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    bool Click() override;
    void Mine() override;
    void MineShown() override;
    void GetMineReward() override;
    void ReflashState() override;

    // The box of the first target's chain at the level the open areas give;
    // none (logged) when the level's first target or area count gives no level.
    std::optional<int> TargetId() const;
    static std::optional<int> TargetId(int target, int areaNum, int unlockArea);

    bool CountTime() const { return countTime; }
    Engine::SkeletonAnimation* Figure() const { return animalSA; }

private:
    void ShowEffect();
    void ShowInfo();
    void ChangeCan();
    void Play(int state);

    Engine::GameObject* animalObj = nullptr;
    Engine::SkeletonAnimation* animalSA = nullptr;
    float time = 0;
    bool countTime = false;
    int figureRound = 0;  // a figure that loads for an earlier showing is not placed
};

}  // namespace Mossvale
