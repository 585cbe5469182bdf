#include <algorithm>

#include "board/grid/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Mossvale {

namespace {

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

void MapManager::OnDestroy() {
    if (!links.world) return;
    const auto& roots = links.world->Roots();
    for (Engine::GameObject* portal : activityObject) {
        const bool alive = std::any_of(roots.begin(), roots.end(), [portal](const auto& root) {
            return root.get() == portal && !root->IsDestroyed();
        });
        if (alive) links.world->Destroy(portal);
    }
    activityObject.clear();
}

}  // namespace Mossvale
