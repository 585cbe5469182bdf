// The world panels of the main board: countdowns, icon bubbles, the action
// panel of the tapped piece, arrows, the animals' location markers and the
// witch's panel; on the explore maps, the one explore panel open. Every panel is a child of one world-space canvas that moves
// with the board camera. Templates are loaded on first use and kept; the
// frequent kinds are recycled through free lists, the action panel is one
// object that moves to whichever piece needs it.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/panels/IWuiManager.h"
#include "board/panels/PanelPool.h"
#include "engine/core/Component.h"
#include "tov/data/LoadedAsset.h"

namespace Engine {
class Canvas;
class GameObject;
class ObjectTemplate;
}  // namespace Engine

namespace Mossvale {

class AnimalPanel;
class BaseCutPanel;
class BaseWuiPanel;
class CutPanel;
class LocationPanel;
class MapManager;
class PlantCutPanel;
class PlantPanel;
class RemovePanel;

class WuiManager : public Engine::Component, public IWuiManager {
public:
    // World units per canvas unit: panels are laid out in pixels of a
    // 100-pixel tile.
    static constexpr float CanvasUnit = 0.01f;
    static constexpr int AssetPriority = 50;
    // The area where animal k lives, at entry k - 1.
    static constexpr std::array<int, 11> animalTile{1, 4, 7, 10, 13, 17, 20, 24, 27, 30, 33};

    WuiManager();
    ~WuiManager() override;

    // Panels follow the main camera from now on.
    void SetCamera();
    Engine::Canvas* GetWCanvas() const { return WCanvas; }

    void ShowCountPanel(BoxEntity& box, int time) override;
    void HideCountPanel(CountPanel& panel) override;
    void ShowInfoPanel(BoxEntity& box, const std::string& image, Engine::Vec3 pos, int animType) override;
    void HideInfoPanel(InfoPanel& panel) override;
    void ShowPlantCutPanel(BoxEntity& box, int time, int energy) override;
    void ShowRemovePanel(BoxEntity& box) override;
    void ShowCutPanel(ResBoxEntity& box) override;
    void ShowProgressPanel(ResBoxEntity& box) override;
    void HideProgressPanel(ProgressPanel& panel) override;
    void ShowTipPanel(BuildBoxEntity& box) override;
    void HideTipPanel(TipPanel& panel) override;
    void ShowPlantPanel(PlantBoxEntity& box, int time) override;
    void HideBaseCut() override;
    void ShowArrowPanel(BoxEntity& box, Engine::Vec3 pos, float time) override;
    void HideArrowPanel(ArrowPanel& panel) override;
    void ShowArrowPanel(ActivityEnter& enter) override;
    void ShowLocationPanel() override;
    void HideLocationPanel(int pos) override;
    void SetAllLocation(bool enable) override;
    // A new panel each time, which the witch keeps from then on.
    void ShowWitchPanel(WitchEntity& witch) override;
    void ShowAnimalPanel(AnimalBoxEntity& entity, const std::string& text) override;
    void HideAnimalPanel(AnimalPanel& panel) override;
    void ShowStarPanel(PalaceBoxEntity& entity) override;
    void ShowTimePanel(BoxEntity& box, std::function<void(TimePanel&)> action, int time) override;
    void ShowSellPanel(Engine::Component& owner, std::function<void(RemovePanel&)> ready) override;
    void HideSellPanel(const Engine::Component& owner) override;
    void HideExploreBase() override;
    // WuiManagerExplore.cpp: the explore maps' panels and bubbles.
    void ShowExplorePanel(const std::string& name, Engine::Component& owner, Engine::Vec3 position,
                          std::function<void(BaseWuiPanel&, WuiHandle)> ready) override;
    void HideExplorePanel(WuiHandle handle) override;
    void ShowEnemyPanel(Engine::Component& owner, std::function<void(BaseWuiPanel&)> ready) override;
    void ShowExploreInfo(Engine::Component& owner, const std::string& image, Engine::Vec3 position, int animType,
                         std::function<void()> tap, std::function<bool(InfoPanel&)> ready) override;
    // The explore panel of that template, once made.
    BaseWuiPanel* GetExplorePanel(const std::string& name) const;

    // What is shown, for the parts of the game that look.
    BaseCutPanel* CurShowCut() const { return curShowCut; }
    BaseWuiPanel* CurExploreBase() const { return curExploreBase; }
    PlantCutPanel* GetPlantCutPanel() const { return plantCutPanel; }
    RemovePanel* GetRemovePanel() const { return removePanel; }
    CutPanel* GetCutPanel() const { return cutPanel; }
    PlantPanel* GetPlantPanel() const { return plantPanel; }
    TimePanel* GetTimePanel() const { return timePanel; }
    std::size_t FreeProgressPanels() const { return progressPanels.Size(); }
    std::size_t FreeTipPanels() const { return tipPanels.Size(); }
    const std::map<int, LocationPanel*>& AnimalLocations() const { return animalLocations; }
    std::size_t FreeCountPanels() const { return countPanels.Size(); }
    std::size_t FreeInfoPanels() const { return infoPanels.Size(); }
    std::size_t FreeArrowPanels() const { return arrowPanels.Size(); }
    std::size_t FreeAnimalPanels() const { return animalPanels.Size(); }

protected:
    void Awake() override;

private:
    using Continue = std::function<void(const Engine::ObjectTemplate&)>;
    // A kind's template: loaded once, kept; requests made while it loads
    // wait for that one load and continue in their order.
    struct TemplateSlot {
        explicit TemplateSlot(std::string kind) : name(std::move(kind)) {}
        std::string name;
        TovFramework::AssetHandle asset;
        bool loading = false;
        std::vector<Continue> waiting;
    };

    void WithTemplate(TemplateSlot& slot, Continue then);
    // Kinds that ask the resource manager on every request.
    void LoadEachTime(const std::string& name, Continue then);
    void Load(const std::string& name, std::function<void(const TovFramework::AssetHandle&)> done);
    // A new panel of the template under the canvas at scale 1, or none (logged).
    template <class T>
    T* Make(const Engine::ObjectTemplate& made);
    template <class T>
    T* TakeOrMake(PanelPool<T>& pool, const Engine::ObjectTemplate& made);
    void SetUpPlantCut(BoxEntity& box, int time, int energy);
    void SetUpRemove(BoxEntity& box);
    void SetUpCut(ResBoxEntity& box);
    void SetUpPlant(PlantBoxEntity& box, int time);
    void SetUpTime(BoxEntity& box, const std::function<void(TimePanel&)>& action, int time);
    void MakeMarkers(const Engine::ObjectTemplate& made, int next);
    MapManager* Board() const;

    Engine::Canvas* WCanvas = nullptr;
    TemplateSlot countObject{"CountPanel"};
    TemplateSlot infoObject{"InfoPanel"};
    TemplateSlot arrowObject{"ArrowPanel"};
    TemplateSlot plantCutObject{"PlantCutPanel"};
    TemplateSlot removeObject{"RemovePanel"};
    TemplateSlot cutObject{"CutPanel"};
    TemplateSlot progressObject{"ProgressPanel"};
    TemplateSlot tipObject{"TipPanel"};
    TemplateSlot plantObject{"PlantPanel"};
    TemplateSlot animalObject{"AnimalPanel"};
    TemplateSlot starObject{"StarPanel"};
    TemplateSlot timeObject{"TimePanel"};
    TemplateSlot enemyObject{"EnemyPanel"};
    // The explore panels by template name, each made once.
    std::map<std::string, TemplateSlot> exploreObjects;
    std::map<std::string, BaseWuiPanel*> explorePanels;
    BaseWuiPanel* enemyPanel = nullptr;
    BaseCutPanel* curShowCut = nullptr;
    BaseWuiPanel* curExploreBase = nullptr;  // the one explore panel open
    PlantCutPanel* plantCutPanel = nullptr;
    RemovePanel* removePanel = nullptr;
    CutPanel* cutPanel = nullptr;
    PlantPanel* plantPanel = nullptr;
    TimePanel* timePanel = nullptr;
    PanelPool<CountPanel> countPanels;
    PanelPool<InfoPanel> infoPanels;
    PanelPool<ArrowPanel> arrowPanels;
    PanelPool<ProgressPanel> progressPanels;
    PanelPool<TipPanel> tipPanels;
    PanelPool<AnimalPanel> animalPanels;
    std::map<int, LocationPanel*> animalLocations;
    // Markers made after a SetAllLocation take its state.
    bool locationsShown = true;
    // Cleared when the manager goes, so a late load answer does nothing.
    std::shared_ptr<bool> alive;
};

}  // namespace Mossvale
