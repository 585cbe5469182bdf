#include "frame/startup/ProcedureExplore.h"

#include "engine/render/Camera.h"
#include "explore/ExploreManager.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "tov/core/ProcedureManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using Managers = Mossvale;

Engine::Vec3 ProcedureExplore::GetMainBtnPos() const { return screen.MainBtnPos(); }

void ProcedureExplore::OnEnter(TovFramework::ProcedureManager&) {
    goMain = false;
    screen.Open(UIFormId::ExploreForm, this, [this](UGuiForm& form) { m_Form = &form; });
    if (Managers::Explore) Managers::Explore->StartExplore(Engine::Camera::Main(world));
}

void ProcedureExplore::OnUpdate(TovFramework::ProcedureManager& procedures, float, float) {
    if (!goMain) return;
    goMain = false;
    procedures.SetInt("ProcedureNextScene", PrecedureChangeScene::MainSceneId);
    procedures.SetInt("ProcedurePreScene", PrecedureChangeScene::ExploreSceneId);
    procedures.ChangeState<PrecedureChangeScene>();
}

void ProcedureExplore::OnLeave(TovFramework::ProcedureManager&, bool isShutdown) {
    screen.Close(isShutdown);
    m_Form = nullptr;
    if (Managers::Explore) Managers::Explore->EndExplore(isShutdown);
}

}  // namespace Mossvale
