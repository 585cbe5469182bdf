/*
 * Places the side-mode portals in the world and handles moving to them and clicking them.
 * LoadActivityEnter makes the portal objects, while their ActivityEnter components are registered
 * by index through SetActivityEnter and looked up again by MoveToActivity. ClickActivity finds the
 * component from the clicked object instead, and the player's level decides between opening the
 * mode and showing a hint. OnDestroy removes the portals that are still in the world.
 */
#include <algorithm>

#include "board/grid/ActivityEnter.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The id is the key under which the portal's prefab is looked up in activityObjects.
struct PortalPlace {
    int id;
    Engine::Vec3 pos;
};

// The activity portal by the western shore, the explore portal to the south-east.
const PortalPlace portalPlaces[] = {{1, {-8.49f, -5.07f, -1.0f}}, {2, {12.1f, -9.8f, -1.0f}}};

}  // namespace

void MapManager::LoadActivityEnter() {
    if (!links.world) return;
    for (const PortalPlace& place : portalPlaces) {
        // Mind the two names: activityObjects holds the loaded prefabs by id, activityObject the
        // portals made from them. A missing prefab costs just its own portal.
        auto found = activityObjects.find(place.id);
        if (found == activityObjects.end()) {
            Engine::Log::Error("The side-mode portal " + std::to_string(place.id) + " was never loaded; it is not placed.");
            continue;
        }
        // Scene 0 is the one never unloaded, so the portal outlives scene changes.
        Engine::GameObject* portal = found->second.Instantiate(*links.world, nullptr, 0);
        if (!portal) continue;
        portal->GetTransform().SetPosition(place.pos);
        activityObject.push_back(portal);
    }
}

// Held weakly, so the board does not keep a portal alive, and GetActivityEnter gives null once it
// is gone. Registering an index again replaces the earlier entry.
void MapManager::SetActivityEnter(int index, ActivityEnter* enter) {
    if (enter) activityEnters.insert_or_assign(index, Engine::WeakRef<ActivityEnter>(enter));
}

ActivityEnter* MapManager::GetActivityEnter(int index) const {
    auto found = activityEnters.find(index);
    return found == activityEnters.end() ? nullptr : found->second.Get();
}

void MapManager::MoveToActivity(int index) {
    ActivityEnter* enter = GetActivityEnter(index);
    if (!enter) return;
    enter->Reflash();
    if (InputManager* input = Input()) input->CameraMoveTo(enter->GetTransform().Position(), 1);
    enter->HideArrow();  // a second level-up on the same portal keeps one arrow
    enter->wuiManager = &Wui();
    Wui().ShowArrowPanel(*enter);
}

void MapManager::ClickActivity(Engine::GameObject& portal) {
    ActivityEnter* enter = portal.GetComponentInParent<ActivityEnter>();
    if (!enter) return;
    enter->HideArrow();
    const bool activity = enter->ActivityNum == ActivityEnter::ActivityPortal;
    const int level = UserInfo::CurUser().Level;
    // The explore mode opens above its limit, not at it, so one is added to suit the >= test
    // below: a limit of 10 would open at 11.
    const int needed = activity ? GameConstant::ActivityLevel[1] : ActivityEnter::ExploreOpenAbove + 1;
    GameManager* wallet = links.gameManager ? links.gameManager : Mossvale::GameManager;
    IMainForm* screen = wallet ? wallet->MainForm : nullptr;
    if (level >= needed) {
        // With the level reached but no main form, the click ends here without showing the level
        // hint.
        if (!screen) return;
        if (activity) screen->ActivityBtnClick();
        else screen->ExploreBtnClick();
        return;
    }
    const auto* texts = TovFramework::Game::Localization;
    const std::string toast = texts ? texts->GetString("Unlock at level", needed) : "Unlock at level " + std::to_string(needed);
    UI().OpenUIForm(static_cast<int>(UIFormId::TipForm), toast);
}

void MapManager::OnDestroy() {
    if (!links.world) return;
    const auto& roots = links.world->Roots();
    for (Engine::GameObject* portal : activityObject) {
        // A stored pointer may be stale, so it is merely compared by address with the world's
        // roots and destroyed if found there. This works because the portals are made without a
        // parent and so are roots themselves.
        const bool alive = std::any_of(roots.begin(), roots.end(), [portal](const auto& root) {
            return root.get() == portal && !root->IsDestroyed();
        });
        if (alive) links.world->Destroy(portal);
    }
    activityObject.clear();
}

}  // namespace Mossvale
