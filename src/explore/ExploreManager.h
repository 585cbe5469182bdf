// The explore levels, as far as the scene change and the explore procedure
// drive them: the level to enter, its layout and outlines handed in by the
// scene change, and the steps of entering and leaving. The level's board
// itself is not built yet, so Load builds nothing and every level is new.
#pragma once
#include <map>
#include <optional>
#include <vector>

#include "board/grid/BoxColliderInfo.h"
#include "engine/core/Component.h"
#include "explore/ExploreInfo.h"

namespace Engine { class Camera; }

namespace Mossvale {

class ExploreManager : public Engine::Component {
public:
    void Init() {}

    // Outlines by piece id; a later outline of the same id replaces the earlier.
    void SetColliderInfo(const BoxColliderInfo& info) {
        for (const auto& outline : info.BoxColliders) colliderInfo[outline.BoxId] = outline.Points;
    }
    void Load() { NewIn = true; loaded = true; }
    void StartExplore(Engine::Camera* camera) { exploreCamera = camera; }
    void EndExplore(bool isShutdown) { if (!isShutdown) exploreCamera = nullptr; }
    void Unload() { loaded = false; exploreCamera = nullptr; }
    bool IsLoaded() const { return loaded; }
    Engine::Camera* ExploreCamera() const { return exploreCamera; }
    const std::map<int, std::vector<Engine::Vec2>>& ColliderInfo() const { return colliderInfo; }

    int curId = 1;
    std::optional<ExploreInfo> exploreInfo;
    bool NewIn = false;

private:
    std::map<int, std::vector<Engine::Vec2>> colliderInfo;
    Engine::Camera* exploreCamera = nullptr;
    bool loaded = false;
};

}  // namespace Mossvale
