/*
 * Shows one gift pack and sells it through the platform's store. Opening copies the pack into info
 * and fills the texts and pictures from it; the buy button starts a purchase whose answer may come
 * much later. A successful answer grants the pack first, then either closes the window that asked,
 * leaving OnClose to release board pieces, or releases them itself when that opening has gone. The
 * members opening and bought carry this decision between the callback and OnClose.
 */
#include "store/EventGiftForm.h"

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/startup/Mossvale.h"
#include "progression/tasks/TaskForms.h"
#include "services/EventSDKController.h"
#include "store/EventGiftGrant.h"
#include "store/PackRewardGrant.h"
#include "store/ShopManager.h"
#include "store/shop/ShopCells.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

namespace {

constexpr const char* Bg = "Panel/Bg/";

std::string At(const char* part) { return std::string(Bg) + part; }

// Where a reward flies from: its picture while the window shows it, else the screen's centre.
Engine::Vec3 FromPicture(const Engine::WeakRef<Engine::Image>& picture) {
    // The picture may have been destroyed or hidden by the time the store answers, so both are
    // checked before its position is read.
    const Engine::Image* image = WuiParts::Alive(picture);
    if (image && image->GetGameObject().ActiveInHierarchy()) return TaskForms::PositionOf(image);
    return ShopCells::ScreenCentre();
}

}  // namespace

// Kinds 1 to 3 have fixed pictures; any other number, such as piece id 1001, is looked up on the
// board. Without a board the name is empty.
std::string EventGiftForm::RewardSprite(int kindOrId) {
    switch (kindOrId) {
        case 1: return GoldPicture;
        case 2: return DiamondPicture;
        case 3: return EnergyPicture;
        default: break;
    }
    const MapManager* board = Mossvale::MapManager;
    return board ? board->GetPicSprite(kindOrId) : std::string();
}

void EventGiftForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    GiftText = WuiParts::Get<Engine::Text>(root, At("GiftText"));
    DesText = WuiParts::Get<Engine::Text>(root, At("DesText"));
    PriceText = WuiParts::Get<Engine::Text>(root, At("BuyBtn/PriceText"));
    PriceOffText = WuiParts::Get<Engine::Text>(root, At("PriceOff/PriceOffText"));
    RewardOneImage = WuiParts::Get<Engine::Image>(root, At("RewardOne/RewardOneImage"));
    RewardNumOne = WuiParts::Get<Engine::Text>(root, At("RewardOne/RewardNumOne"));
    RewardTwoImage = WuiParts::Get<Engine::Image>(root, At("RewardTwo/RewardTwoImage"));
    RewardNumTwo = WuiParts::Get<Engine::Text>(root, At("RewardTwo/RewardNumTwo"));
    // Missing parts are only logged here, so the code that fills or reads them checks each pointer
    // again.
    if (!GiftText || !PriceText || !PriceOffText || !RewardOneImage || !RewardNumOne || !RewardTwoImage ||
        !RewardNumTwo) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks some of its pack's name, price and rewards.");
    }
    WuiParts::OnClick(root, At("BuyBtn"), [this] { BuyBtnClick(); });
    WuiParts::OnClick(root, At("CloseBtn"), [this] { CloseBtnClick(); });
}

void EventGiftForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    ++opening;
    // Cleared with each opening, so a purchase made in an earlier one cannot make this closing
    // release pieces.
    bought = false;
    const auto* given = std::any_cast<GiftBagInfo>(&userData);
    if (!given) {
        // Drops the pack of the previous opening, so that BuyBtnClick has nothing to sell while
        // the window closes.
        info.reset();
        Engine::Log::Warning("The gift pack window was opened without a pack; it closes.");
        Close();
        return;
    }
    // A copy, since the argument belongs to the caller and the pack is needed until the window
    // closes.
    info = *given;
    if (GiftText) GiftText->SetText(WuiParts::Localised(info->Name));
    if (PriceText) PriceText->SetText(Mossvale::GameManager ? Mossvale::GameManager->GetProductPrices(info->ProductId)
                                                           : std::string());
    if (PriceOffText) {
        // The localised "PriceOff" text is a pattern, and the discount number is put into it.
        PriceOffText->SetText(TovFramework::LocalizationManager::Format(WuiParts::Localised("PriceOff"),
                                                                        {std::to_string(info->OffPrice)}));
    }
    ShowReward(RewardOneImage, RewardNumOne, info->Reward1);
    ShowReward(RewardTwoImage, RewardNumTwo, info->Reward2);
    if (auto* analytics = Mossvale::EventSDKController) analytics->PageShow(info->ID + PageView);
}

void EventGiftForm::ShowReward(Engine::Image* image, Engine::Text* count, const GiftBagInfo::Reward& reward) {
    if (count) count->SetText("x" + std::to_string(reward.y));
    if (!image) return;
    // The sprite goes first, because the native size is taken from the sprite then set.
    image->SetSprite(RewardSprite(reward.x));
    image->SetNativeSize();
}

// The store may answer after the window has closed: the callback holds the
// pack itself and only weak looks at the pictures the rewards fly from.
void EventGiftForm::BuyBtnClick() {
    auto* sdk = TovFramework::Game::SDK;
    // Without a pack or a platform component no purchase starts, and the window stays as it is.
    if (!info || !sdk) return;
    sdk->BuyProduct(info->ProductId,
                    [self = Engine::WeakRef<EventGiftForm>(this), pack = *info, asked = opening,
                     one = Engine::WeakRef<Engine::Image>(RewardOneImage),
                     two = Engine::WeakRef<Engine::Image>(RewardTwoImage)](const std::string&, bool success) {
                        // A failed purchase leaves everything untouched, so the player can try
                        // again from the same window.
                        if (!success) return;
                        // Gathered before the window is closed below, while its pictures can still
                        // give their positions. The sprites come from the captured pack, as info
                        // may hold another by now.
                        PackRewardGrant::From from{FromPicture(one), FromPicture(two), RewardSprite(pack.Reward1.x),
                                                  RewardSprite(pack.Reward2.x)};
                        // Granted before any look at the form, so the rewards do not depend on the
                        // window still being there.
                        EventGiftGrant::Grant(pack, GrantWay::Bought, from);
                        EventGiftForm* form = WuiParts::Alive(self);
                        // If opening 2 asked and the window is now at opening 3, the numbers
                        // differ, and the newer window stays open.
                        if (form && form->Available() && form->opening == asked) {
                            // Has to be set before Close, because OnClose reads it to decide
                            // whether pieces are to be released.
                            form->bought = true;
                            form->Close();
                        } else if (HasPieces(pack)) {
                            if (ShopManager* bundles = Mossvale::ShopManager) bundles->MoveBox();
                        }
                    });
}

void EventGiftForm::CloseBtnClick() { Close(); }

// Board pieces granted here wait in the bundle panel until the window has gone.
void EventGiftForm::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    // Read before bought is reset on the next line, which happens on a shutdown too.
    const bool granted = bought && info && HasPieces(*info);
    bought = false;
    // A shutdown moves no pieces, nor does a closing without a purchase or with a pack of currency
    // and energy alone.
    if (isShutdown || !granted) return;
    if (ShopManager* bundles = Mossvale::ShopManager) bundles->MoveBox();
}

// Piece ids start at FirstPieceKind and reward kinds lie below it, so one comparison for each
// reward tells them apart.
bool EventGiftForm::HasPieces(const GiftBagInfo& pack) {
    return pack.Reward1.x >= PackRewardGrant::FirstPieceKind || pack.Reward2.x >= PackRewardGrant::FirstPieceKind;
}

std::string EventGiftForm::RewardOnePicture() const { return RewardOneImage ? RewardOneImage->Sprite() : std::string(); }
std::string EventGiftForm::RewardTwoPicture() const { return RewardTwoImage ? RewardTwoImage->Sprite() : std::string(); }

std::string EventGiftForm::TextOf(const Engine::Text* text) { return text ? text->GetText() : std::string(); }

}  // namespace Mossvale
