// A resource: cut over several cuts for energy, each cut taking a worker
// slot. Every cut but the last plays a 2 s animation and hands out
// buildings, keys and seedlings; the final cut runs a countdown and the
// resource then turns into a treasure chest on its tile.
#pragma once
#include <any>
#include <array>
#include <string>
#include <vector>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/OwnedEffect.h"

namespace Mossvale {

class CutPanel;
class EffectMineEntity;
class ProgressPanel;

class ResBoxEntity : public BoxEntity {
public:
    // What a cut hands out, by (cuts done - 1); the final cut gives the chest.
    static constexpr std::array<int, 14> BuildOneLevel{2, 3, 3, 3, 2, 3, 1, 2, 3, 3, 2, 0, 0, 0};
    static constexpr std::array<int, 14> BuildTwoLevel{0, 0, 0, 1, 2, 3, 6, 7, 9, 12, 14, 16, 22, 26};
    static constexpr std::array<int, 14> KeyOneLevel{0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 2, 2, 1, 1};
    static constexpr std::array<int, 14> KeyTwoLevel{0, 0, 0, 0, 0, 1, 0, 1, 1, 2, 3, 3, 4, 5};
    static constexpr std::array<int, 14> PlantLevel{0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    static constexpr int CutAnimSeconds = 2;

    int CutTime() const;
    int NeedEnergy() const;
    int NeedTime() const;
    int Exp() const { return CutTime() * 2 + 2; }

    virtual std::string EnergyImage() const { return "UI_icon_power"; }
    virtual void SetWork();
    virtual void showInfo();
    // The island's level-1 building.
    virtual int Drop() const;
    virtual void ShowRewards();
    // The chest the finished resource becomes.
    virtual int TreasureId() const;
    // The cut panel's button.
    virtual void StartCut();
    virtual void AnimDoneAction();

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;
    void Click() override;
    void LongPressStart() override {}
    void GetReward(std::vector<int>& rewards) override;
    void HideBaseCutPanel() override;
    void CountDoneAction() override;
    void StopCount() override;

    // Hand-overs from the world-panel manager.
    void SetCutPanel(CutPanel& panel);
    void SetProgressPanel(ProgressPanel& panel);

    void InitResource();
    void ShowProgressPanel();
    void HideProgressPanel();
    void ShowCutEffect();
    // Takes the cutting sparkle away.
    void HideCutAnimPanel();
    void ShowCutPanel();

    ProgressPanel* GetProgressPanel() const { return progressPanel; }
    EffectMineEntity* MineEffect() const { return mineEffect.Get(); }
    // A bar was asked for and is still wanted.
    bool IsShowingProgress() const { return isShowingProgress; }
    bool CutEffectAsked() const { return mineEffect.Asked(); }

private:
    std::int64_t Now() const;

    ProgressPanel* progressPanel = nullptr;
    OwnedEffect<EffectMineEntity> mineEffect;
    bool isShowCut = false;
    bool isShowingProgress = false;
};

}  // namespace Mossvale
