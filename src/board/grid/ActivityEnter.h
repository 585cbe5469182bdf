// A side-mode portal on the island: 1 the activity portal, 2 the explore
// portal. It registers itself with the board when it starts, holds the
// pointing arrow shown over it, and the explore portal switches between its
// locked ("ImageDown") and open ("ImageUp") looks by the player's level.
#pragma once
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class ArrowPanel;
class IWuiManager;

class ActivityEnter : public Engine::Component {
public:
    static constexpr int ActivityPortal = 1;
    static constexpr int ExplorePortal = 2;
    // The explore portal opens above this level.
    static constexpr int ExploreOpenAbove = 10;
    static constexpr float BobHeight = 0.1f;
    static constexpr float BobSeconds = 1.0f;

    // The locked or open look of the explore portal; the activity portal has one look.
    void Reflash();
    // Hands the pointing arrow back, if there is one.
    void HideArrow();

    // Template setting "activityNum".
    void Configure(const nlohmann::json& fields) override;

    int ActivityNum = 0;
    ArrowPanel* arrowPanel = nullptr;
    // The world panels the arrow goes back to; the registry's when empty.
    IWuiManager* wuiManager = nullptr;

protected:
    void Start() override;

private:
    Engine::GameObject* imageDown = nullptr;
    Engine::GameObject* imageUp = nullptr;
    float upRestY = 0;
    bool bobbing = false;
};

}  // namespace Mossvale
