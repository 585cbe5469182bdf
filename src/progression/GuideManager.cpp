#include "progression/GuideManager.h"

#include "board/grid/MapManager.h"
#include "board/witch/WitchEntity.h"
#include "frame/player/GameManager.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "progression/MainTaskType.h"
#include "progression/TaskManager.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void GuideManager::First() {
    MapInfo& map = UserInfo::CurMapInfo();
    map.UnlockAnim = 0;
    map.UnlockTile = 1;
    UserData& user = UserInfo::CurUser();
    user.Energy = 80;
    user.EnergyTime = 0;
    user.Exp = 0;
    user.Gold = 100;
    user.Diamond = 10;
    user.Level = 1;
    ResDone();
}

void GuideManager::ResDone() {
    UserData& user = UserInfo::CurUser();
    user.GuideStep = DoneStep;
    user.NewPlayer = 1;
    UserInfo::SaveUser();
    if (auto* game = Mossvale::Mossvale::GameManager) game->GuideDone();
    if (auto* board = Mossvale::Mossvale::MapManager) {
        // The lesson that flies the witch to her first stage is not built
        // yet: she flies there now, bringing in the second area's pieces.
        board->MoveWitch();
        if (WitchEntity* witch = board->GetWitchEntity()) witch->SetCanDialog(true);
    }
    if (auto* ui = TovFramework::Game::UI) {
        if (UGuiForm* overlay = UIExtension::GetUIForm(*ui, UIFormId::NewbieForm)) UIExtension::CloseUIForm(*ui, *overlay);
    }
    TovFramework::Game::SetGamePause(false);
    if (auto* board = Mossvale::Mossvale::MapManager) board->SaveMap();
    UserInfo::SaveMap(true);
    if (auto* tasks = Mossvale::Mossvale::TaskManager) tasks->AddMainTask(static_cast<int>(MainTaskType::Build), 1302, 5);
}

void GuideManager::ShowTip5() {
    if (auto* tasks = Mossvale::Mossvale::TaskManager) tasks->ShowNewTask(static_cast<int>(MainTaskType::Build));
}

}  // namespace Mossvale
