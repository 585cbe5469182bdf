/*
 * Registers a portal with the board and, for the explore portal alone, switches two child pictures
 * by the player's level. Start finds the children and notes the open picture's resting height
 * before its first Reflash; later calls reuse both. HideArrow returns a held arrow once and then
 * forgets it.
 */
#include "board/grid/ActivityEnter.h"

#include "board/grid/MapManager.h"
#include "board/panels/IWuiManager.h"
#include "board/panels/WuiManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/render/Tweens.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ActivityEnter::Configure(const nlohmann::json& fields) {
    ActivityNum = Engine::JsonFields::ReadInt(fields, "activityNum", ActivityNum);
}

void ActivityEnter::Start() {
    if (MapManager* board = Mossvale::MapManager) board->SetActivityEnter(ActivityNum, this);
    if (ActivityNum != ExplorePortal) return;
    imageDown = GetGameObject().Find("ImageDown");
    imageUp = GetGameObject().Find("ImageUp");
    if (imageUp) upRestY = imageUp->GetTransform().LocalPosition().y;
    Reflash();
}

void ActivityEnter::Reflash() {
    if (ActivityNum != ExplorePortal) return;
    // Level 10 is still locked; 11 is the first open one.
    const bool open = UserInfo::CurUser().Level > ExploreOpenAbove;
    if (imageDown) imageDown->SetActive(!open);
    if (!imageUp) return;
    imageUp->SetActive(open);
    // The bob loops without end, so bobbing lets it start once; a second tween would fight over
    // the same height.
    if (!open || bobbing) return;
    Engine::Transform& up = imageUp->GetTransform();
    Engine::Tweens::LocalMoveY(up, upRestY + BobHeight, BobSeconds)->SetLoops(-1, Engine::LoopType::Yoyo);
    bobbing = true;
}

void ActivityEnter::HideArrow() {
    if (!arrowPanel) return;
    IWuiManager* panels = wuiManager ? wuiManager : static_cast<IWuiManager*>(Mossvale::WuiManager);
    if (panels) panels->HideArrowPanel(*arrowPanel);
    arrowPanel = nullptr;
}

}  // namespace Mossvale
