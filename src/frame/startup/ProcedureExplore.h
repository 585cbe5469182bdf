// An explore level's phase: its screen is up, the explore board has the
// scene's camera, a new map opens with its first dialogue, and a request to
// go home becomes a scene change.
#pragma once
#include "engine/core/Math.h"
#include "frame/startup/SideModeForm.h"
#include "tov/core/ProcedureBase.h"

namespace Engine { class World; }

namespace Mossvale {

class UGuiForm;

class ProcedureExplore : public TovFramework::ProcedureBase {
public:
    explicit ProcedureExplore(Engine::World& world) : world(world) {}

    void GoMain() { goMain = true; }
    // Where the explore screen's home button stands; the zero point while the screen is not up.
    Engine::Vec3 GetMainBtnPos() const;

    void OnEnter(TovFramework::ProcedureManager& procedures) override;
    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(TovFramework::ProcedureManager& procedures, bool isShutdown) override;

    bool goMain = false;
    UGuiForm* m_Form = nullptr;

private:
    void ScreenOpened();

    Engine::World& world;
    SideModeForm screen;
};

}  // namespace Mossvale
