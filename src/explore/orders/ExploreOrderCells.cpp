/*
 * Fills the small cells of the order form from the explore manager and the item and box tables.
 * Bind looks up a cell's parts by child name and has to run before Init or Show, since these write
 * only to the parts it found. A cell takes a snapshot: when the bag changes, its owner has to fill
 * it again. The need cell also remembers its panel, through which Find reaches the form to close
 * it.
 */
#include "explore/orders/ExploreOrderCells.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/orders/ExploreOrderForm.h"
#include "explore/orders/ExploreOrderPanel.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/FoodInfo.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

template <class T>
T* Part(Engine::GameObject& cell, const char* path) {
    // The answer is null when either the child or the component is absent, and the methods check
    // for that before they use a part.
    Engine::GameObject* object = cell.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// The item's picture from the level atlas, at native size.
void ShowItem(Engine::Image* image, int id) {
    const ExploreManager* explore = Mossvale::Explore;
    const auto& items = ExploreMapHelper::ObsDrops();
    auto item = items.find(id);
    if (!image || !explore || item == items.end()) return;
    image->SetSprite(explore->LevelSprite(item->second.Image));
    image->SetNativeSize();
}

}  // namespace

// ---- Bag ----

void BagItem::Bind() {
    foodIcon = Part<Engine::Image>(GetGameObject(), "FoodIcon");
    foodNum = Part<Engine::Text>(GetGameObject(), "FoodNum");
}

void BagItem::Init(const FoodAttr& food) {
    ShowItem(foodIcon, food.Id);
    ChangeNum(food.Num);
}

void BagItem::ChangeNum(int num) {
    if (foodNum) foodNum->SetText(std::to_string(num));
}

// ---- Need ----

void ExploreOrderNeed::Bind() {
    needImage = Part<Engine::Image>(GetGameObject(), "NeedImage");
    needText = Part<Engine::Text>(GetGameObject(), "NeedText");
    // Each Bind adds a listener, so a cell is to be bound once; after a second Bind one click
    // would run Find twice.
    if (auto* find = Part<Engine::Button>(GetGameObject(), "FindBtn")) find->OnClick().AddListener([this] { Find(); });
}

void ExploreOrderNeed::Show(ExploreOrderPanel& panel, int id, int num) {
    pp = &panel;
    aId = id;
    ShowItem(needImage, id);
    ExploreManager* explore = Mossvale::Explore;
    // The held count is not capped at the asked one: 7 in the bag for a need of 5 reads "7/5".
    const int held = explore ? explore->OrderManager().GetFoodNum(id) : 0;
    if (needText) needText->SetText(std::to_string(held) + "/" + std::to_string(num));
}

// The thorn items (4xxx) come from the resource obstacles, the 2xxx items
// from the trees (index 3), the 3xxx items from the stones (index 2) and the
// others from the weeds (index 1).
void ExploreOrderNeed::Find() {
    ExploreManager* explore = Mossvale::Explore;
    if (explore) {
        const ArrowLinks links{nullptr, nullptr, nullptr, &explore->Arrows()};
        if (aId >= 4000 && aId < 5000) UIExtension::OpenArrowObsUnlock(links, ObsType::Res, 0, ArrowSeconds);
        else if (aId >= 2000 && aId < 3000) UIExtension::OpenArrowObsUnlock(links, ObsType::Normal, 3, ArrowSeconds);
        else if (aId >= 3000 && aId < 4000) UIExtension::OpenArrowObsUnlock(links, ObsType::Normal, 2, ArrowSeconds);
        else UIExtension::OpenArrowObsUnlock(links, ObsType::Normal, aId / 1000, ArrowSeconds);
    }
    // Runs whether or not an arrow was opened, so the button closes the form in either case.
    if (pp && pp->Form()) pp->Form()->Close();
}

// ---- Reward ----

void ExploreOrderReward::Bind() {
    rewardImage = Part<Engine::Image>(GetGameObject(), "RewardImage");
    rewardText = Part<Engine::Text>(GetGameObject(), "RewardText");
}

void ExploreOrderReward::Show(int id, int num) {
    const ExploreManager* explore = Mossvale::Explore;
    // The row can be non-null only when explore is, so the check of row below also covers the use
    // of explore. Without a row the count is still written.
    const DRExploreBox* row = explore ? explore->GetBoxTable(id) : nullptr;
    if (rewardImage && row) rewardImage->SetSprite(explore->PicSprite(GameConstant::PicName(row->Image())));
    if (rewardText) rewardText->SetText("x" + std::to_string(num));
}

}  // namespace Mossvale
