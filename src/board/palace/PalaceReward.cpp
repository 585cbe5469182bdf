/*
 * Caches the cell's two parts on waking, then writes pictures and amounts into them; with a part
 * missing, its setters do nothing and its getter returns an empty string.
 */
#include "board/palace/PalaceReward.h"

#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

void PalaceReward::Awake() {
    RewardImage = WuiParts::Get<Engine::Image>(GetGameObject(), "RewardImage");
    RewardText = WuiParts::Get<Engine::Text>(GetGameObject(), "RewardText");
}

void PalaceReward::SetImage(const std::string& imageName) { SetSprite(GameConstant::PicName(imageName)); }

void PalaceReward::SetSprite(const std::string& sprite) {
    if (!RewardImage) return;
    RewardImage->SetSprite(sprite);
    RewardImage->SetNativeSize();
}

void PalaceReward::SetNum(int index, int num) {
    // Indexes count from 0, so an amount of 20 reads "20" in cell 3 and "x20" in cell 4.
    if (RewardText) RewardText->SetText(index <= PlainCells ? std::to_string(num) : "x" + std::to_string(num));
}

std::string PalaceReward::ImageShown() const { return RewardImage ? RewardImage->Sprite() : std::string(); }

std::string PalaceReward::NumShown() const { return RewardText ? RewardText->GetText() : std::string(); }

}  // namespace Mossvale
