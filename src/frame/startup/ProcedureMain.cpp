/*
 * Starts or resumes the island on entry, watches for side-mode requests while it is current, and
 * pauses it on leaving. The ProcedurePreload value decides between the two entries: true runs the
 * first start of the managers, false only wakes what OnLeave had put to sleep. A request is just a
 * number left in a field; the next update turns it into a scene change, handing both scene numbers
 * over through the procedure manager.
 */
#include "frame/startup/ProcedureMain.h"

#include "board/grid/DropManager.h"
#include "board/grid/InputManager.h"
#include "board/panels/WuiManager.h"
#include "engine/core/Log.h"
#include "frame/player/GameManager.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/startup/PrecedureChangeScene.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UIExtension.h"
#include "progression/TaskManager.h"
#include "services/NetworkManager.h"
#include "services/PurchaseGrants.h"
#include "store/ShopManager.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/platform/LoginBackEventArgs.h"
#include "tov/platform/SettingComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ProcedureMain::OnEnter(TovFramework::ProcedureManager& procedures) {
    // Requests left over from before this entry are dropped, so the first update cannot leave the
    // island again on an old number.
    exploreIndex = 0;
    activityId = 0;
    if (auto* events = TovFramework::Game::Event) {
        loginBack = events->Subscribe<TovFramework::LoginBackEventArgs>(
            [this](const void*, TovFramework::LoginBackEventArgs&) { OnLoginDone(); });
    }
    preload = procedures.GetBool("ProcedurePreload");
    InputManager* input = Mossvale::InputManager;
    if (preload) {
        if (Mossvale::WuiManager) Mossvale::WuiManager->SetCamera();
        if (input) input->SetCanTouch(true);
        if (DropManager* drops = Mossvale::DropManager) drops->GameStart();
        if (Mossvale::GameManager) Mossvale::GameManager->GameStart();
        if (Mossvale::TaskManager) Mossvale::TaskManager->GameStart();
        if (Mossvale::NetworkManager) Mossvale::NetworkManager->UploadData();
        auto* setting = TovFramework::Game::Setting;
        const auto* helper = setting ? dynamic_cast<const TovSettingHelper*>(setting->Helper()) : nullptr;
        if (helper && helper->SaveLost() && TovFramework::Game::UI) {
            UIExtension::OpenTipForm(*TovFramework::Game::UI, SaveUnreadableKey);
        }
        // Store purchases of an earlier run that ended before their grant.
        if (Mossvale::PurchaseGrants) Mossvale::PurchaseGrants->IslandEntered();
        return;
    }
    // Back from a side mode: the world panels draw through the island's camera again.
    if (Mossvale::WuiManager) Mossvale::WuiManager->SetCamera();
    // The camera is put back before touch is turned on again below, so no drag starts from the old
    // position.
    if (input) input->ResetCameraPos();
    // Counterpart of the PauseDrop in OnLeave; GameStart belongs to the first entry alone.
    if (DropManager* drops = Mossvale::DropManager) drops->ResumeDrop();
    // The bundle a side mode handed over shows once the island is back.
    if (ShopManager* shop = Mossvale::ShopManager) shop->BackToMain();
    if (input) input->SetCanTouch(true);
    if (Mossvale::TaskManager) Mossvale::TaskManager->GameStart();
}

void ProcedureMain::OnUpdate(TovFramework::ProcedureManager& procedures, float, float) {
    int next = 0;
    if (activityId > 0) {
        // Activity scenes are numbered one above the activity's id, so activity 3 goes to scene 4.
        next = activityId + 1;
    } else if (exploreIndex > 0) {
        next = PrecedureChangeScene::ExploreSceneId;
    } else {
        return;
    }
    procedures.SetInt("ProcedurePreScene", PrecedureChangeScene::MainSceneId);
    procedures.SetInt("ProcedureNextScene", next);
    // Only the request being served is cleared, and it is cleared before the check below, so a
    // missing scene change logs one error per request instead of one per frame. With activityId 2
    // and exploreIndex 1 both waiting, the activity goes first.
    if (activityId > 0) {
        activityId = 0;
    } else {
        exploreIndex = 0;
    }
    if (!procedures.HasProcedure<PrecedureChangeScene>()) {
        Engine::Log::Error("No scene change to take the player to scene " + std::to_string(next) +
                           "; the island stays.");
        return;
    }
    procedures.ChangeState<PrecedureChangeScene>();
}

void ProcedureMain::OnLeave(TovFramework::ProcedureManager&, bool) {
    if (auto* events = TovFramework::Game::Event; events && loginBack) {
        events->Unsubscribe(TovFramework::LoginBackEventArgs::EventId, loginBack);
    }
    // Zero stands for no subscription, so leaving twice does not unsubscribe twice.
    loginBack = 0;
    if (InputManager* input = Mossvale::InputManager) {
        input->SetCurCameraPos();
        input->SetCanTouch(false);
    }
    // Task forms wait until the island is shown again.
    if (Mossvale::TaskManager) Mossvale::TaskManager->GamePause();
    if (DropManager* drops = Mossvale::DropManager) drops->PauseDrop();
    // The side modes bring their own screen; the scene change opens this one again on the way home.
    auto* ui = TovFramework::Game::UI;
    // Null covers both a missing UI and a main screen that is not open.
    if (UGuiForm* screen = ui ? UIExtension::GetUIForm(*ui, UIFormId::MainForm) : nullptr) screen->Close();
}

}  // namespace Mossvale
