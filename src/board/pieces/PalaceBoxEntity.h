// A palace: one per island, on a 2 x 2 place. It stands grey from the
// layout until three top buildings of its island merge; the merge builds it
// and a new palace flies from the merge to it. Built, it eats finished
// buildings of its island for experience, rises through three stars (each
// raising the magic attack), and produces gold, diamonds and seedlings on a
// timer. A new palace in flight is never saved.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "board/pieces/BoxEntity.h"
#include "board/pieces/OwnedEffect.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class DRCastle;
class EffectUpgradeEntity;
class StarPanel;

class PalaceBoxEntity : public BoxEntity {
public:
    static constexpr int MaxStar = 3;
    static constexpr float FlySpeed = 5;  // world units per second
    // A production with this many seconds left or fewer is offered at once.
    static constexpr int ReadySeconds = 10;
    static constexpr int LockTalk = 1000016;
    static constexpr int GoldSource = 2;
    static constexpr Engine::Vec3 EffectOffset{1, 0, 0};
    static constexpr Engine::Vec3 InfoOffset{1, 2, 0};

    bool IsGray() const { return boxData && boxData->LeftCut() == 0; }
    bool IsNew() const { return boxData && boxData->LeftCut() == -1; }
    bool IsFour() const override { return true; }
    int Star() const { return boxData ? boxData->LeftCut() - 1 : -1; }
    int CurXp() const { return boxData ? boxData->MaxCut() : 0; }
    // The row of the current star; none without a Castle row.
    const DRCastle* Table() const { return rCastle; }
    float Progress() const { return progress; }
    std::string GetSprite() const;
    // The production countdown, while one runs.
    CountDown* PlaceCountDown() const { return countDown; }
    // The percent this palace adds to every magic attack: 10 per island
    // number and per star.
    int AttackAdd() const;
    StarPanel* GetStarPanel() const { return starPanel; }
    EffectUpgradeEntity* UpgradeEntity() const { return upgradeEntity.Get(); }
    bool IsShowUpgrade() const { return isShowUpgrade; }
    int HouseEffects() const { return static_cast<int>(houseEffects.size()); }

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void NewUnlcok() override;
    void Unlock() override;
    void ShowWui() override;
    void HideWui() override;
    void Click() override;
    // Production takes no worker slot.
    bool HoldsWorker() const override { return false; }
    // A palace shows no gather effect.
    void LongPressStart() override {}
    void GetReward(std::vector<int>& rewards) override;

    // The merge of three top buildings of its island builds this grey
    // palace (or builds a built one again); the board and the palace list
    // are written and the save uploaded.
    void UnlockPlace() override;
    // A finished building of its island dropped on it.
    void EatBuild(BoxEntity& building) override;
    // Ends the production wait now (the palace form's buttons).
    void DirectCountDown();
    // The world-panel manager hands over the star panel.
    void SetStarPanel(StarPanel& panel);

    void MoveToGray();
    void ChangeUnlock();
    void ShowStarPanel();
    void StartCountDown(int time);
    void PalaceWaitDone();
    void showInfo();
    void ShowEffect();
    void SetTable();
    void reflashPanel();
    void AddXp(int xp, int level);
    // Collects the production: the seedlings onto the board, the gold and
    // diamonds into the wallet, and the next wait starts; nothing when the
    // seedlings do not fit.
    void ShowReward();
    void HideArrow();
    void ShowEffectUpgrade();
    void HideEffectUpgrade();

private:
    std::int64_t Now() const;
    void SetLook();
    void FlyReward(int effectType, int amount);
    void Arrive(BoxEntity* target);

    const DRCastle* rCastle = nullptr;
    StarPanel* starPanel = nullptr;
    float progress = 0;
    OwnedEffect<EffectUpgradeEntity> upgradeEntity;
    bool isShowUpgrade = false;
    // The house effects made for this palace, gone with it.
    std::vector<Engine::GameObject*> houseEffects;
    int shows = 0;  // which showing a house effect's late load belongs to
};

}  // namespace Mossvale
