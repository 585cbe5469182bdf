#include "frame/startup/ProcedureExplore.h"

#include "engine/render/Camera.h"
#include "board/panels/WuiManager.h"
#include "explore/ExploreManager.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "tov/core/ProcedureManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

using Managers = Mossvale;

Engine::Vec3 ProcedureExplore::GetMainBtnPos() const { return screen.MainBtnPos(); }

void ProcedureExplore::OnEnter(TovFramework::ProcedureManager&) {
    goMain = false;
    screen.Open(UIFormId::ExploreForm, this, [this](UGuiForm& form) {
        m_Form = &form;
        ScreenOpened();
    });
    Engine::Camera* camera = Engine::Camera::Main(world);
    // The world panels draw through the level's camera; the island's went with its scene.
    if (Managers::WuiManager) Managers::WuiManager->SetCamera();
    if (Managers::Explore) Managers::Explore->StartExplore(camera);
}

// A new map starts with its level's first dialogue; a map played before
// may offer the gift pack instead.
void ProcedureExplore::ScreenOpened() {
    ExploreManager* explore = Managers::Explore;
    if (!explore) return;
    if (explore->NewIn()) {
        explore->UI().OpenTalkForm(explore->Id() * 1000 + ExploreManager::FirstTalk, nullptr);
    } else {
        explore->Shop().ShowEnergyForm();
    }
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
