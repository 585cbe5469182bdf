// A plant: the lower levels only merge; a level-4 plant is harvested three
// times for food, regrowing for two hours in between, then withers and is
// removed by a timed work for energy, leaving seedlings.
#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/OwnedEffect.h"

namespace Mossvale {

class EffectMaxPlantEntity;
class PlantPanel;

class PlantBoxEntity : public BoxEntity {
public:
    static constexpr int HarvestLevel = 4;
    static constexpr int RegrowSeconds = 7200;
    static constexpr int RemoveSeconds = 40;
    static constexpr int RemoveEnergy = 5;

    // The island's food and the chain's seedling.
    int DropFood() const;
    int DropPlant() const;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;
    // A locked plant's Unlock comes through here as well.
    void NewUnlcok() override;
    void Click() override;
    void LongPress() override;
    void GetReward(std::vector<int>& rewards) override;
    void HideBaseCutPanel() override;
    void CountDoneAction() override;
    void StopCount() override;
    void DirctDone() override;

    // The world-panel manager hands over the regrowth panel.
    void SetPlantPanel(PlantPanel& panel);

    void InitPlant();
    void showInfo();
    void showCutInfo();
    // The withered look.
    void SetStuteNeedCut();
    void SetPlantNeedCut();
    void SetPlantWait(int time);
    void PlantWaitDone();
    void ShowMaxEffect();
    void RemoveMaxEffect();
    void ShowFood();
    void ShowPlantPanel();
    void HidePlantPanel();

    PlantPanel* GetPlantPanel() const { return plantPanel; }
    EffectMaxPlantEntity* PlantEffect() const { return plantEffect.Get(); }

private:
    // The plant's sprite with its last character replaced ("5" growing, "6" withered).
    void SetLook(char stage);
    void SetNormalLook();
    std::int64_t Now() const;

    PlantPanel* plantPanel = nullptr;
    bool isShowingPlant = false;
    OwnedEffect<EffectMaxPlantEntity> plantEffect;
};

}  // namespace Mossvale
