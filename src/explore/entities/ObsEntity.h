// The base of every explore obstacle's entity: its picture from the level
// atlas, its touch outline, the grey look while it is out of reach, the
// world panels it holds (mine, cool-down, delivery, the bubble) and hides
// with itself, the 2 s mining, the rolled drops and the cool-down's end.
// The kinds' taps and results build on it.
#pragma once
#include <utility>
#include <vector>

#include "board/panels/WuiHandle.h"
#include "board/pieces/OwnedEffect.h"
#include "engine/core/Routine.h"
#include "explore/ObsData.h"
#include "explore/entities/MapEntity.h"

namespace Engine { class PolygonCollider2D; }

namespace Mossvale {

class EffectMineEntity;
class InfoPanel;
class LevelBoxEntity;
class WMinePanel;
class WRemovePanel;
class WTimePanel;

class ObsEntity : public MapEntity {
public:
    static constexpr float MineSeconds = 2;
    // A delivered box's glide into the obstacle.
    static constexpr float DeliverSeconds = 0.5f;
    static constexpr const char* MinePanelName = "WMinePanel";
    static constexpr const char* TimePanelName = "WTimePanel";
    static constexpr const char* RemovePanelName = "WRemovePanel";
    // The explore shop's pages.
    static constexpr int EnergyTab = 0;
    static constexpr int DiamondTab = 2;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;

    // Grey while out of reach (time word -1), else the plain look.
    virtual void SetMat();
    // A tap; refused (false) while grey or mining. Each kind acts only when
    // the base answers true.
    virtual bool Click();
    // The cool-down panel's end: `seconds` left when its speed-up is
    // pressed, 0 when it ran out. A speed-up with more than 1 s left on the
    // clock costs diamonds.
    virtual void TimeEndAction(int seconds);
    // The kind's result of mining, settled when the energy is paid: the bag,
    // the tasks, the wallet and the model. Nothing is written here.
    virtual void Mine() {}
    // The result shown once the 2 s of mining are over.
    virtual void MineShown() {}
    virtual void GetMineReward() {}
    virtual void ReflashState() {}
    // Boxes handed over by the delivery panel or the end form: each leaves
    // its cell and the record at once, glides into the obstacle in 0.5 s
    // and goes.
    virtual void DoneTask(const std::vector<LevelBoxEntity*>& boxes);

    // The mine panel's button once the energy is enough: the result is
    // settled, the map and the payment reach the settings file together,
    // then the 2 s of mining play.
    void PayAndMine(int energy);
    void MineEffect();

    void ShowMineForm();
    void HideMineForm();
    void ShowTimeForm(int time);
    void RemoveTimePanel();
    void ShowRemoveForm();
    void HideRemoveForm();
    void ShowInfoPanel(int id, Engine::Vec3 offset, int animType);
    void HideInfoPanel();
    void SetGrayMat();
    void SetDefaultMat();
    // The drops of this showing, rolled once; a count from each range's
    // lower bound up to, not including, its upper bound (the lower when equal).
    const std::vector<int>& Drops();
    // Each kept drop id with a count rolled anew, in entry order.
    std::vector<std::pair<int, int>> DictDrops();
    // A count rolled from the range of drop entry `at`.
    int RollDrop(size_t at);

    ObsData* Data() const { return data; }
    int BoxId() const { return data ? data->BoxId() : 0; }
    bool IsMining() const { return isMining; }
    Engine::SpriteRenderer* Renderer() const { return spriteRenderer; }
    WMinePanel* MineForm() const;
    WTimePanel* TimeForm() const;
    WRemovePanel* RemoveForm() const;
    InfoPanel* Info() const { return infoPanel; }
    EffectMineEntity* MiningEffect() const { return mineEffect.Get(); }

protected:
    // The map's record with the obstacle's changes; the settings file too when `save`.
    void SaveMap(bool save);
    Engine::Vec3 Position() const;
    // Counts the showings, so a routine of an earlier one knows it is late.
    int ShowRound() const { return showRound; }

    ObsData* data = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::PolygonCollider2D* pCollider2D = nullptr;
    WuiHandle mineForm;
    WuiHandle timeForm;
    WuiHandle removeForm;
    OwnedEffect<EffectMineEntity> mineEffect;
    InfoPanel* infoPanel = nullptr;
    bool isMining = false;
    std::vector<int> dropIds;

private:
    Engine::Routine MineDone(int round);

    int infoAsk = 0;   // the bubble asked for last; an earlier one that arrives is given back
    int showRound = 0;  // a mining of an earlier showing does not end on this one
};

}  // namespace Mossvale
