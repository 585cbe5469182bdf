/*
 * Opens the activity screen and starts the activity on entering, and undoes both on leaving. In
 * between, OnUpdate turns the goMain flag into a change to the main scene, so the procedure
 * switches in an update and not inside the caller of GoMain.
 */
#include "frame/startup/ProcedureActivity.h"

#include "activity/ActivityManager.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "tov/core/ProcedureManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using Managers = Mossvale;

Engine::Vec3 ProcedureActivity::GetMainBtnPos() const { return screen.MainBtnPos(); }

void ProcedureActivity::OnEnter(TovFramework::ProcedureManager&) {
    goMain = false;
    // m_Form is filled by the callback, so it may still be null after OnEnter returns.
    screen.Open(UIFormId::ActivityForm, this, [this](UGuiForm& form) { m_Form = &form; });
    if (Managers::ActivityManager) Managers::ActivityManager->StartActivity();
}

// "ProcedurePreScene" keeps the island's 1 from when the player left it.
void ProcedureActivity::OnUpdate(TovFramework::ProcedureManager& procedures, float, float) {
    if (!goMain) return;
    goMain = false;
    procedures.SetInt("ProcedureNextScene", PrecedureChangeScene::MainSceneId);
    procedures.ChangeState<PrecedureChangeScene>();
}

void ProcedureActivity::OnLeave(TovFramework::ProcedureManager&, bool isShutdown) {
    screen.Close(isShutdown);
    m_Form = nullptr;
    if (Managers::ActivityManager) Managers::ActivityManager->EndActivity();
}

}  // namespace Mossvale
