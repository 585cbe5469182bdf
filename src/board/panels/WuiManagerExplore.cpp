// The explore maps' world panels: the one explore panel open at a time
// (mine, cool-down, delivery; the sell panel is the board's), the monster's
// hit-point panel and the bubbles over obstacles. Each hand-over of a
// shared panel gets a new handle, so an obstacle whose panel was taken away
// never hides it once it serves another.
#include "board/panels/InfoPanel.h"
#include "board/panels/WuiManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 ExploreTop{0, 1, 0};

}  // namespace

void WuiManager::ShowExplorePanel(const std::string& name, Engine::Component& owner, Engine::Vec3 position,
                                  std::function<void(BaseWuiPanel&, WuiHandle)> ready) {
    HideExploreBase();
    auto slot = exploreObjects.try_emplace(name, name).first;
    WithTemplate(slot->second, [this, name, position, ready, asker = Engine::WeakRef<Engine::Component>(&owner)](
                                   const Engine::ObjectTemplate& made) {
        if (!WuiParts::Alive(asker)) return;
        BaseWuiPanel*& panel = explorePanels[name];
        if (!panel) panel = Make<BaseWuiPanel>(made);
        if (!panel) return;
        HideExploreBase();
        curExploreBase = panel;
        const WuiHandle handle{panel, panel->NextOwner()};
        panel->SetPos(position, ExploreTop);
        panel->GetGameObject().SetActive(true);
        if (ready) ready(*panel, handle);
    });
}

void WuiManager::HideExplorePanel(WuiHandle handle) {
    if (handle.Current() && curExploreBase == handle.panel) HideExploreBase();
}

BaseWuiPanel* WuiManager::GetExplorePanel(const std::string& name) const {
    auto it = explorePanels.find(name);
    return it == explorePanels.end() ? nullptr : it->second;
}

void WuiManager::ShowEnemyPanel(Engine::Component& owner, std::function<void(BaseWuiPanel&)> ready) {
    WithTemplate(enemyObject, [this, ready, asker = Engine::WeakRef<Engine::Component>(&owner)](
                                  const Engine::ObjectTemplate& made) {
        if (!WuiParts::Alive(asker)) return;
        if (!enemyPanel) enemyPanel = Make<BaseWuiPanel>(made);
        if (enemyPanel && ready) ready(*enemyPanel);
    });
}

void WuiManager::ShowExploreInfo(Engine::Component& owner, const std::string& image, Engine::Vec3 position,
                                 int animType, std::function<void()> tap, std::function<bool(InfoPanel&)> ready) {
    WithTemplate(infoObject, [this, image, position, animType, tap, ready,
                              asker = Engine::WeakRef<Engine::Component>(&owner)](const Engine::ObjectTemplate& made) {
        Engine::Component* obstacle = WuiParts::Alive(asker);
        if (!obstacle) return;
        InfoPanel* panel = TakeOrMake(infoPanels, made);
        if (!panel) return;
        panel->SetPos(position, {0, 0, 0});
        panel->SetExplore(*obstacle, image, animType, tap);
        if (!ready || !ready(*panel)) HideInfoPanel(*panel);
    });
}

}  // namespace Mossvale
