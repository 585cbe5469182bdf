// The world panels of the pieces that do timed work: the resource's cut
// panel and progress bar, the unbuilt building's hint, the plant's
// regrowth panel, the palace's stars and the explore box's time left.
#include "board/panels/CutPanel.h"
#include "board/panels/PlantPanel.h"
#include "board/panels/ProgressPanel.h"
#include "board/panels/StarPanel.h"
#include "board/panels/TimePanel.h"
#include "board/panels/TipPanel.h"
#include "board/panels/WuiManager.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/BuildBoxEntity.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "board/pieces/PlantBoxEntity.h"
#include "board/pieces/ResBoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/ObjectTemplate.h"
#include "frame/kits/CountDown.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// SetPos takes these offsets beside the piece's own position, so the cut panel asks for one unit
// up and the plant's for one and a half.
constexpr Engine::Vec3 CutTop{0, 1, 0};
constexpr Engine::Vec3 PlantTop{0, 1.5f, 0};
constexpr float ProgressScale = 0.5f;
constexpr Engine::Vec3 StarTop{1, -1, 0};

Engine::Vec3 PositionOf(const BoxEntity& box) { return box.GetTransform().Position(); }

}  // namespace

void WuiManager::ShowCutPanel(ResBoxEntity& box) {
    HideBaseCut();
    if (cutPanel) {
        // The contents are set before the panel is switched on, so it does not appear with the
        // former resource's numbers.
        SetUpCut(box);
        cutPanel->GetGameObject().SetActive(true);
        return;
    }
    WithTemplate(cutObject, [this, owner = Engine::WeakRef<ResBoxEntity>(&box)](const Engine::ObjectTemplate& made) {
        // Runs before the owner check, so the open action panel closes even if this resource has
        // gone.
        HideBaseCut();
        ResBoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        if (!cutPanel) cutPanel = Make<CutPanel>(made);
        if (!cutPanel) return;
        SetUpCut(*piece);
        cutPanel->GetGameObject().SetActive(true);
    });
}

// Needs cutPanel to exist and the former owner to be released. The counts, energy and time are
// read from the resource now, not when the panel was asked for.
void WuiManager::SetUpCut(ResBoxEntity& box) {
    CutPanel& panel = *cutPanel;
    curShowCut = &panel;
    panel.Box = &box;
    panel.Owner = &box;
    panel.SetPos(PositionOf(box), CutTop);
    // Held weakly, so a tap after the resource has gone starts no cut.
    panel.CutAction = [owner = Engine::WeakRef<ResBoxEntity>(&box)] {
        if (ResBoxEntity* piece = owner.Get()) piece->StartCut();
    };
    panel.Show(box.Data()->MaxCut(), box.Data()->LeftCut(), box.NeedEnergy(), box.NeedTime(), box.EnergyImage());
    box.SetCutPanel(panel);
}

// A bar that arrives after its resource stopped waiting for it goes
// straight back to the free list.
void WuiManager::ShowProgressPanel(ResBoxEntity& box) {
    WithTemplate(progressObject, [this, owner = Engine::WeakRef<ResBoxEntity>(&box)](const Engine::ObjectTemplate& made) {
        ResBoxEntity* piece = WuiParts::Alive(owner);
        // No ticket is needed here: the resource's own state says whether a bar is still wanted,
        // and the counts are read fresh below.
        if (!piece || !piece->IsShowingProgress()) return;
        ProgressPanel* panel = TakeOrMake(progressPanels, made);
        if (!panel) return;
        // A new bar arrives from Make at scale 1, so the half size is set on each hand-over, for
        // new and recycled bars alike.
        panel->GetTransform().SetLocalScale({ProgressScale, ProgressScale, 1});
        panel->SetPos(PositionOf(*piece), {0, 0, 0});
        piece->SetProgressPanel(*panel);
        panel->Show(piece->Data()->MaxCut(), piece->Data()->LeftCut());
    });
}

void WuiManager::HideProgressPanel(ProgressPanel& panel) {
    // A bar already in the free list is left there; a second entry would let two resources draw
    // the same one.
    if (progressPanels.Holds(panel)) return;
    panel.GetGameObject().SetActive(false);
    progressPanels.Give(panel);
}

// A request for a plant that stopped waiting for it, or has gone, is dropped.
void WuiManager::ShowPlantPanel(PlantBoxEntity& box, int time) {
    HideBaseCut();
    if (plantPanel) {
        SetUpPlant(box, time);
        plantPanel->GetGameObject().SetActive(true);
        return;
    }
    WithTemplate(plantObject, [this, owner = Engine::WeakRef<PlantBoxEntity>(&box), time](const Engine::ObjectTemplate& made) {
        PlantBoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        // Unlike the cut panel, this closes the open panel only once the plant is known to be
        // alive, so a dropped request does not disturb another piece.
        HideBaseCut();
        if (!plantPanel) plantPanel = Make<PlantPanel>(made);
        if (!plantPanel) return;
        // The time passed in dates from before the load. If 60 was asked for and the countdown now
        // reads 57, the panel starts at 57; without a countdown the 60 is used.
        const int left = piece->GetCountDown() ? piece->GetCountDown()->LeftTime() : time;
        SetUpPlant(*piece, left);
        plantPanel->GetGameObject().SetActive(true);
    });
}

// Sets no CutAction, relying on HideBaseCut having cleared the one from the last showing.
void WuiManager::SetUpPlant(PlantBoxEntity& box, int time) {
    PlantPanel& panel = *plantPanel;
    curShowCut = &panel;
    panel.Box = &box;
    panel.Owner = &box;
    box.SetPlantPanel(panel);
    panel.SetPos(PositionOf(box), PlantTop);
    panel.Show(GameConstant::MaxPlantTime, box.Data()->LeftCut(), time);
}

// As with the progress bar, a hint no longer wanted goes back unused.
void WuiManager::ShowTipPanel(BuildBoxEntity& box) {
    WithTemplate(tipObject, [this, owner = Engine::WeakRef<BuildBoxEntity>(&box)](const Engine::ObjectTemplate& made) {
        BuildBoxEntity* piece = WuiParts::Alive(owner);
        // Asked before a hint is taken or made, so an unwanted request leaves the free list
        // untouched.
        if (!piece || !piece->IsShowingTip()) return;
        TipPanel* panel = TakeOrMake(tipPanels, made);
        if (!panel) return;
        panel->SetPos(PositionOf(*piece), {0, 0, 0});
        piece->SetTipPanel(*panel);
    });
}

void WuiManager::HideTipPanel(TipPanel& panel) {
    // Lets a hint be hidden twice without being listed twice.
    if (tipPanels.Holds(panel)) return;
    panel.GetGameObject().SetActive(false);
    tipPanels.Give(panel);
}

// A palace asks once it has none; one that got a panel meanwhile, or has
// gone, gets no second one.
void WuiManager::ShowStarPanel(PalaceBoxEntity& entity) {
    WithTemplate(starObject, [this, owner = Engine::WeakRef<PalaceBoxEntity>(&entity)](const Engine::ObjectTemplate& made) {
        PalaceBoxEntity* palace = WuiParts::Alive(owner);
        // Two requests can wait for the same load; the first gives the palace its panel and the
        // second stops here.
        if (!palace || palace->GetStarPanel()) return;
        // Made new for each palace, which keeps it: stars have no free list and do not count as
        // the open action panel.
        StarPanel* panel = Make<StarPanel>(made);
        if (!panel) return;
        panel->SetPos(PositionOf(*palace), StarTop);
        palace->SetStarPanel(*panel);
    });
}

void WuiManager::ShowTimePanel(BoxEntity& box, std::function<void(TimePanel&)> action, int time) {
    HideBaseCut();
    if (timePanel) {
        SetUpTime(box, action, time);
        // HideBaseCut had switched the panel off, so switching it on runs OnEnable, which drops
        // the part of a second left from the last showing.
        timePanel->GetGameObject().SetActive(true);
        return;
    }
    WithTemplate(timeObject, [this, owner = Engine::WeakRef<BoxEntity>(&box), action = std::move(action),
                              time](const Engine::ObjectTemplate& made) {
        BoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        HideBaseCut();
        if (!timePanel) timePanel = Make<TimePanel>(made);
        if (!timePanel) return;
        // The load took time, so a running countdown is asked for what is left now, and the
        // requested time serves only when there is none.
        const int left = piece->GetCountDown() ? piece->GetCountDown()->LeftTime() : time;
        SetUpTime(*piece, action, left);
        timePanel->GetGameObject().SetActive(true);
    });
}

void WuiManager::SetUpTime(BoxEntity& box, const std::function<void(TimePanel&)>& action, int time) {
    TimePanel& panel = *timePanel;
    curShowCut = &panel;
    panel.Box = &box;
    panel.Owner = &box;
    // Runs after Box and Owner are set, so the action can rely on them, and before Show, so the
    // time given here is what the panel ends up showing.
    if (action) action(panel);
    panel.Show(time);
}

}  // namespace Mossvale
