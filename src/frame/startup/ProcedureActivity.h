// An activity island's phase: its screen is up, activity touch runs, and a
// request to go home becomes a scene change.
#pragma once
#include "engine/core/Math.h"
#include "frame/startup/SideModeForm.h"
#include "tov/core/ProcedureBase.h"

namespace Mossvale {

class UGuiForm;

class ProcedureActivity : public TovFramework::ProcedureBase {
public:
    void GoMain() { goMain = true; }
    // Where the activity screen's home button stands; the zero point while the screen is not up.
    Engine::Vec3 GetMainBtnPos() const;

    void OnEnter(TovFramework::ProcedureManager& procedures) override;
    void OnUpdate(TovFramework::ProcedureManager& procedures, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(TovFramework::ProcedureManager& procedures, bool isShutdown) override;

    UGuiForm* m_Form = nullptr;
    bool goMain = false;

private:
    SideModeForm screen;
};

}  // namespace Mossvale
