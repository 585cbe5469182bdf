// The world panels the board, its pieces and the witch ask for. The base
// shows no panel and hands none over, so owners simply go without one.
#pragma once
#include <functional>
#include <string>

#include "board/panels/WuiHandle.h"
#include "engine/core/Math.h"

namespace Engine { class Component; }

namespace Mossvale {

class ActivityEnter;
class AnimalBoxEntity;
class BaseWuiPanel;
class AnimalPanel;
class ArrowPanel;
class BoxEntity;
class CountPanel;
class InfoPanel;
class PalaceBoxEntity;
class ProgressPanel;
class PlantBoxEntity;
class RemovePanel;
class ResBoxEntity;
class BuildBoxEntity;
class TimePanel;
class TipPanel;
class WitchEntity;

class IWuiManager {
public:
    virtual ~IWuiManager() = default;

    // Shows or hides every animal location marker.
    virtual void SetAllLocation(bool enable) { (void)enable; }
    // Closes the action panel now shown and tells its piece.
    virtual void HideBaseCut() {}
    // Shows the location marker of every animal on the island.
    virtual void ShowLocationPanel() {}
    // Takes away the marker of area `pos`, if any.
    virtual void HideLocationPanel(int pos) { (void)pos; }

    // A countdown over `box`; the piece gets it through SetCountPanel.
    virtual void ShowCountPanel(BoxEntity& box, int time) { (void)box, (void)time; }
    virtual void HideCountPanel(CountPanel& panel) { (void)panel; }
    // An icon bubble `pos` above `box`; animType 1 turns the icon.
    virtual void ShowInfoPanel(BoxEntity& box, const std::string& image, Engine::Vec3 pos, int animType) {
        (void)box, (void)image, (void)pos, (void)animType;
    }
    virtual void HideInfoPanel(InfoPanel& panel) { (void)panel; }
    // The build-or-remove panel: "Build" when energy is 0, else "Remove" for the energy.
    virtual void ShowPlantCutPanel(BoxEntity& box, int time, int energy) { (void)box, (void)time, (void)energy; }
    // The cut panel of a resource; its button runs the piece's StartCut.
    virtual void ShowCutPanel(ResBoxEntity& box) { (void)box; }
    // The bar of a resource waiting for its next cut, handed over through SetProgressPanel.
    virtual void ShowProgressPanel(ResBoxEntity& box) { (void)box; }
    virtual void HideProgressPanel(ProgressPanel& panel) { (void)panel; }
    // The hint over an unbuilt building, handed over through SetTipPanel.
    virtual void ShowTipPanel(BuildBoxEntity& box) { (void)box; }
    virtual void HideTipPanel(TipPanel& panel) { (void)panel; }
    // The regrowth panel of a plant with `time` seconds left, handed over through SetPlantPanel.
    virtual void ShowPlantPanel(PlantBoxEntity& box, int time) { (void)box, (void)time; }
    // The sell panel over `box` with its price; selling runs the piece's RemoveAction.
    virtual void ShowRemovePanel(BoxEntity& box) { (void)box; }
    // A bouncing arrow `pos` above `box` for `time` seconds (negative: until taken away).
    virtual void ShowArrowPanel(BoxEntity& box, Engine::Vec3 pos, float time) { (void)box, (void)pos, (void)time; }
    virtual void HideArrowPanel(ArrowPanel& panel) { (void)panel; }
    // An arrow with no end 1 above and 0.1 left of a side-mode portal,
    // stored in the portal's arrowPanel.
    virtual void ShowArrowPanel(ActivityEnter& enter) { (void)enter; }
    // The witch's hit-point panel, handed to her through SetPanel.
    virtual void ShowWitchPanel(WitchEntity& witch) { (void)witch; }
    // A caged animal's speech bubble with the line of `text`, over the
    // animal; handed to it through SetAnimalPanel.
    virtual void ShowAnimalPanel(AnimalBoxEntity& entity, const std::string& text) { (void)entity, (void)text; }
    virtual void HideAnimalPanel(AnimalPanel& panel) { (void)panel; }
    // A new star panel over a palace, handed to it through SetStarPanel; the palace keeps it.
    virtual void ShowStarPanel(PalaceBoxEntity& entity) { (void)entity; }
    // The time-left panel (an action panel) counting down from `time`;
    // `action` gets it first, to place it and take it.
    virtual void ShowTimePanel(BoxEntity& box, std::function<void(TimePanel&)> action, int time) {
        (void)box, (void)action, (void)time;
    }

    // Explore maps: at most one explore panel is open. The sell panel of
    // `owner` closes the open one, becomes it and is handed to `ready`
    // (loaded the first time); it closes by itself once `owner` has gone.
    virtual void ShowSellPanel(Engine::Component& owner, std::function<void(RemovePanel&)> ready) {
        (void)owner, (void)ready;
    }
    // Closes the sell panel while it is `owner`'s.
    virtual void HideSellPanel(const Engine::Component& owner) { (void)owner; }
    // Closes the explore panel that is open, if any.
    virtual void HideExploreBase() {}
    // The explore panel of template `name` ("WMinePanel", "WTimePanel",
    // "WRemovePanel"): closes the open one, loads the template once, makes
    // the panel the open one for `owner`, places it at `position` + (0, 1, 0)
    // and hands it to `ready` with the handle of this hand-over.
    virtual void ShowExplorePanel(const std::string& name, Engine::Component& owner, Engine::Vec3 position,
                                  std::function<void(BaseWuiPanel&, WuiHandle)> ready) {
        (void)name, (void)owner, (void)position, (void)ready;
    }
    // Closes the panel while `handle` is its current hand-over and it is open.
    virtual void HideExplorePanel(WuiHandle handle) { (void)handle; }
    // The explore monster's one hit-point panel (the template "EnemyPanel",
    // loaded once), handed to `ready` while `owner` is still there.
    virtual void ShowEnemyPanel(Engine::Component& owner, std::function<void(BaseWuiPanel&)> ready) {
        (void)owner, (void)ready;
    }
    // A pooled bubble with `image` at `position` for an explore `owner`;
    // a tap on it runs `tap`. `ready` takes it, or answers false when the
    // owner no longer wants it, and the bubble goes back to the pool.
    virtual void ShowExploreInfo(Engine::Component& owner, const std::string& image, Engine::Vec3 position,
                                 int animType, std::function<void()> tap, std::function<bool(InfoPanel&)> ready) {
        (void)owner, (void)image, (void)position, (void)animType, (void)tap, (void)ready;
    }
};

}  // namespace Mossvale
