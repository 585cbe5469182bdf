/*
 * Fills and repaints a level row from the values its list hands in. Bind caches the parts and
 * wires both buttons; Show then stores the level, the callbacks and the reward's table, and paints
 * through SetState and SetRewardState, which the list may also call alone after a claim. A tap
 * goes through the stored state before the row is passed to its callback. Parts that were not
 * found are skipped, so an incomplete row still works with what it has.
 */
#include "explore/forms/ExploreItem.h"

#include "board/grid/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreMapHelper.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Null when either the path or the component is missing; users of the result test for it.
template <class T>
T* Part(Engine::GameObject& row, const char* path) {
    Engine::GameObject* object = row.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A name the atlas lacks gives an empty sprite name, whereas with no atlas at all the plain name
// is used.
std::string UISprite(const std::string& name) {
    const AtlasComponent* atlas = Mossvale::Atlas;
    return atlas ? atlas->GetUI(name).value_or(std::string()) : name;
}

std::string PicSprite(const std::string& name) {
    const AtlasComponent* atlas = Mossvale::Atlas;
    return atlas ? atlas->GetPic(name).value_or(std::string()) : name;
}

}  // namespace

void ExploreItem::Bind() {
    auto& row = GetGameObject();
    itemImage = Part<Engine::Image>(row, "ItemImage");
    itemName = Part<Engine::Text>(row, "ItemName");
    lockObj = row.Find("LockObj");
    rewardImage = Part<Engine::Image>(row, "RewardImage");
    canClaimObj = row.Find("CanClaimObj");
    doneObj = row.Find("DoneObj");
    // Listeners are added, not replaced, so a second Bind would make one tap act twice.
    if (auto* go = Part<Engine::Button>(row, "GoBtn")) go->OnClick().AddListener([this] { GoBtnClick(); });
    if (auto* get = Part<Engine::Button>(row, "CanClaimObj/GetBtn")) get->OnClick().AddListener([this] { GetBtnClick(); });
    if (!itemImage || !itemName || !rewardImage) Engine::Log::Warning("Level row '" + row.Name() + "' lacks its parts.");
}

void ExploreItem::Show(int id, int at, State newState, RewardState newReward, Action go, Action reward) {
    levelId = id;
    index = at;
    goAction = std::move(go);
    rewardAction = std::move(reward);
    levelInfo = ExploreMapHelper::FindLevel(id);
    const MapManager* board = Mossvale::MapManager;
    // Only the first reward supplies the icon. The table stays null without a board, a known level
    // or a reward, and SetRewardState then shows the general picture.
    table = board && levelInfo && !levelInfo->Rewards.empty() ? board->GetBoxTable(levelInfo->Rewards.front()) : nullptr;
    if (itemImage) itemImage->SetSprite(UISprite("UI_pic_Barrier_" + std::to_string(id)));
    if (itemName && levelInfo) {
        const auto* texts = TovFramework::Game::Localization;
        itemName->SetText(texts ? texts->GetString(levelInfo->Name) : levelInfo->Name);
    }
    // Painting comes last because SetRewardState reads the table set above.
    SetState(newState);
    SetRewardState(newReward);
}

void ExploreItem::SetState(State value) {
    state = value;
    if (lockObj) lockObj->SetActive(state == State::Lock);
    if (!itemImage) return;
    // Locked and finished levels are greyed; an empty material takes the grey off again when a row
    // opens.
    const bool plain = state == State::Unlock || state == State::CanDone;
    const MapManager* board = Mossvale::MapManager;
    itemImage->SetMaterial(plain || !board ? Engine::Material{} : board->GetMat("UIGreyMat"));
}

void ExploreItem::SetRewardState(RewardState value) {
    rewardState = value;
    if (doneObj) doneObj->SetActive(rewardState == RewardState::Got);
    if (canClaimObj) canClaimObj->SetActive(rewardState == RewardState::Can);
    if (!rewardImage) return;
    if (rewardState == RewardState::Lock || !table) {
        rewardImage->SetSprite(UISprite("UI_pic_BarrierReward"));
    } else {
        rewardImage->SetSprite(PicSprite(GameConstant::PicName(table->Image())));
    }
    // The size follows the sprite, so it is set after either branch has changed it.
    rewardImage->SetNativeSize();
}

void ExploreItem::GoBtnClick() {
    if ((state == State::Unlock || state == State::CanDone) && goAction) goAction(*this);
}

void ExploreItem::GetBtnClick() {
    if (rewardState == RewardState::Can && rewardAction) rewardAction(*this);
}

}  // namespace Mossvale
