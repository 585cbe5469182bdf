/*
 * Fills one reward cell with a piece's picture and its count, for instance "x5", once Awake has
 * looked up the two child parts.
 */
#include "progression/orders/OrderRewardItem.h"

#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/orders/OrderPictures.h"

namespace Mossvale {

void OrderRewardItem::Awake() {
    RewardImage = WuiParts::Get<Engine::Image>(GetGameObject(), "RewardImage");
    RewardNum = WuiParts::Get<Engine::Text>(GetGameObject(), "RewardNum");
}

void OrderRewardItem::Init(int itemId, int count) {
    // A part that was not found is skipped, and the other is still filled.
    if (RewardImage) RewardImage->SetSprite(OrderPictures::Pic(itemId));
    if (RewardNum) RewardNum->SetText("x" + std::to_string(count));
}

std::string OrderRewardItem::NumShown() const { return RewardNum ? RewardNum->GetText() : std::string(); }
std::string OrderRewardItem::ImageShown() const { return RewardImage ? RewardImage->Sprite() : std::string(); }

}  // namespace Mossvale
