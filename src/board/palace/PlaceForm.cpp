/*
 * Shows a producing palace and lets the player end its production early. OnOpen fills the pictures
 * and amounts from the palace, then subscribes to its countdown, whose reports run through
 * SetCount to refresh the time, the price and the advert button. Buying and watching an advert
 * both end in DirectCountDown on the palace, run inside the board's save when there is a board.
 * The palace is held weakly and looked up again at each use, and OnClose drops the subscription
 * before letting go of it.
 */
#include "board/palace/PlaceForm.h"

#include <algorithm>

#include "board/grid/MapManager.h"
#include "board/palace/PalaceForms.h"
#include "board/palace/PalaceReward.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/PalaceBoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/GameConstant.h"
#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

constexpr const char* Bg = "Panel/Bg/";

// Builds a full child path: At("CountText") gives "Panel/Bg/CountText".
std::string At(const char* part) { return std::string(Bg) + part; }

}  // namespace

void PlaceForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    CastleImage = WuiParts::Get<Engine::Image>(root, At("CastleImage"));
    StarImages.clear();
    for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"}) {
        StarImages.push_back(WuiParts::Get<Engine::Image>(root, At(star)));
    }
    ResImage = WuiParts::Get<Engine::Image>(root, At("Progress/ResImage"));
    ProgressImage = WuiParts::Get<Engine::Image>(root, At("Progress/ProgressImage"));
    ExpText = WuiParts::Get<Engine::Text>(root, At("Progress/ExpText"));
    CountText = WuiParts::Get<Engine::Text>(root, At("CountText"));
    DiamondText = WuiParts::Get<Engine::Text>(root, At("Buttons/BuyBtn/DiamondText"));
    // The order of the cells found here matters: OnOpen writes gold to the first, diamonds to the
    // second and the plant to the third.
    if (Engine::GameObject* cells = root.Find(At("Rewards"))) cells->GetComponentsInChildren(Rewards, true);
    AttackText = WuiParts::Get<Engine::Text>(root, At("AttackText"));
    BuyBtn = WuiParts::Get<Engine::RectTransform>(root, At("Buttons/BuyBtn"));
    AdsBtn = WuiParts::Get<Engine::RectTransform>(root, At("Buttons/AdsBtn"));
    // A missing part is only reported; the code that uses these parts checks them again.
    if (!CastleImage || !BuyBtn || !AdsBtn || Rewards.size() < 3) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks some of its pictures, rewards or buttons.");
    }
    WuiParts::OnClick(root, At("Buttons/BuyBtn"), [this] { BuyBtnClick(); });
    WuiParts::OnClick(root, At("Buttons/AdsBtn"), [this] { AdsBtnClick(); });
    WuiParts::OnClick(root, At("CloseBtn"), [this] { CloseBtnClick(); });
}

// Goes through the weak reference each time, so it gives null once the palace is gone.
CountDown* PlaceForm::Count() const {
    PalaceBoxEntity* palace = Palace();
    return palace ? palace->PlaceCountDown() : nullptr;
}

void PlaceForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Must be cleared before the countdown is read below, or ChangeAds would return at once and
    // leave the button as the last opening had it.
    isAds = false;
    boxEntity = PalaceForms::PalaceOf(userData);
    PalaceBoxEntity* palace = Palace();
    // Leaves before anything is subscribed, so Unsubscribe finds nothing to remove.
    if (!palace || !palace->Data()) {
        Engine::Log::Error("The palace form was opened without a palace; it closes.");
        Close();
        return;
    }
    const BoxData& data = *palace->Data();
    const int stars = palace->Star();
    const float progress = palace->Progress();
    PalaceForms::ShowNative(CastleImage, palace->GetSprite());
    for (size_t i = 0; i < StarImages.size(); ++i) {
        const int at = static_cast<int>(i);
        // Full stars, then the current one filled by progress, then empty ones: 1 star at progress
        // 0.4 gives fills of 1, 0.4 and 0.
        if (StarImages[i]) StarImages[i]->SetFillAmount(at < stars ? 1.0f : (at == stars ? progress : 0.0f));
    }
    if (ResImage) {
        // Row ids are the island's index times 1000 plus the piece: index 2 gives 2302.
        if (const DRBox* house = PalaceForms::BoxRow(data.Index() * 1000 + BuildingPiece)) {
            ResImage->SetSprite(GameConstant::PicName(house->Image()));
        }
    }
    if (ProgressImage) ProgressImage->SetFillAmount(progress);
    const DRCastle* row = palace->Table();
    if (ExpText) ExpText->SetText(std::to_string(data.MaxCut()) + "/" + std::to_string(row ? row->Xp() : 0));

    if (CountDown* count = Count()) {
        // Shows the time at once instead of waiting for the countdown's first report.
        SetCount(count->LeftTime());
        subscribed = count;
        count->AddDownAction(this, [this](std::int32_t left) { SetCount(left); });
        if (count->LeftTime() > GameConstant::AdsTimeMax) {
            // Puts back the single-button layout, which an earlier opening may have changed
            // through ChangeAds.
            if (BuyBtn) BuyBtn->SetAnchoredPosition(BuyAlone);
            if (AdsBtn) AdsBtn->GetGameObject().SetActive(false);
        } else {
            // SetCount may already have done this for the same time; isAds then makes the second
            // call do nothing.
            ChangeAds();
        }
        if (BuyBtn) BuyBtn->GetGameObject().SetActive(true);
        ChangeDiamond(count->LeftTime());
    } else {
        // Without a countdown there is nothing to speed up, so both buttons go.
        if (BuyBtn) BuyBtn->GetGameObject().SetActive(false);
        if (AdsBtn) AdsBtn->GetGameObject().SetActive(false);
    }

    if (row) {
        if (Rewards.size() > 0) Rewards[0]->SetNum(0, row->Gold());
        const int diamonds = UserInfo::CurUser().NewPlayer == 1 ? row->NewDiamond() : row->Diamond();
        if (Rewards.size() > 1) Rewards[1]->SetNum(1, diamonds);
        if (Rewards.size() > 2) {
            Rewards[2]->SetNum(2, row->PlantNum());
            if (const DRBox* plant = PalaceForms::BoxRow(row->Plant())) Rewards[2]->SetImage(plant->Image());
        }
    }
    if (AttackText) AttackText->SetText("+" + std::to_string(palace->AttackAdd()) + "%");
}

// Runs on opening and on each countdown report. Zero closes the form; a time from 1 to AdsTimeMax
// brings in the advert; a negative time only updates the text and the price.
void PlaceForm::SetCount(std::int32_t time) {
    if (CountText) CountText->SetText(TovFramework::TimeUtility::SecToHour(time));
    curTime = time;
    ChangeDiamond(time);
    if (time == 0) {
        Close();
    } else if (time > 0 && time <= GameConstant::AdsTimeMax) {
        ChangeAds();
    }
}

void PlaceForm::ChangeDiamond(std::int32_t time) {
    // The capped value is both shown and charged: a result of 45 becomes 30, while 12 stays 12.
    diamond = std::min(GameConstant::TimeToDiamond(time), MaxDiamond);
    if (DiamondText) DiamondText->SetText(std::to_string(diamond));
}

// The advert shows once per opening, from half an hour left on.
void PlaceForm::ChangeAds() {
    // SetCount calls this on each report within the advert's time range, so without this check the
    // offer would be sent to analytics repeatedly.
    if (isAds) return;
    if (AdsBtn) {
        AdsBtn->GetGameObject().SetActive(true);
        AdsBtn->SetAnchoredPosition(AdsBeside);
    }
    if (BuyBtn) BuyBtn->SetAnchoredPosition(BuyBeside);
    isAds = true;
    if (PalaceBoxEntity* palace = Palace(); palace && palace->Board()) palace->Board()->Analytics().AdsVideo(SpeedUpOffer, 1);
}

// The diamonds are written with the finished production, in one write.
void PlaceForm::BuyBtnClick() {
    PalaceBoxEntity* palace = Palace();
    MapManager* board = palace ? palace->Board() : nullptr;
    GameManager* wallet = board ? board->Wallet() : nullptr;
    // Covers a lost palace, board or wallet as well as too few diamonds; the form then stays open
    // and nothing is written.
    if (!wallet || !wallet->DiamondEnough(diamond, true)) return;
    // Copied so that the amount paid and the amount reported agree even if a countdown report
    // changes diamond in between.
    const int price = diamond;
    // The action captures locals by reference, so it has to run before this method returns.
    board->SaveWithBoard([&] {
        // A price of 0 finishes the production without touching the wallet or reporting a
        // purchase.
        if (price > 0) {
            wallet->AddDiamond(-price, true);
            board->Analytics().DiamondConsume(SpeedUpSpend, price);
        }
        palace->DirectCountDown();
    });
    Close();
}

void PlaceForm::AdsBtnClick() {
    if (auto* sdk = TovFramework::Game::SDK) sdk->Event("Ads_SpeedUp");
    AdsExtension::ShowAds(
        TovFramework::Game::Ads, AdsId::Of(AdsPosition::SpeedUp), TovFramework::AdsType::RewardAds,
        [self = Engine::WeakRef<PlaceForm>(this)](bool earned) {
            PlaceForm* form = self.Get();
            if (!earned || !form) return;
            if (PalaceBoxEntity* palace = form->Palace()) {
                if (MapManager* board = palace->Board()) {
                    board->SaveWithBoard([&] { palace->DirectCountDown(); });
                } else {
                    // Without a board there is nothing to save through, but the earned reward is
                    // still given.
                    palace->DirectCountDown();
                }
            }
            form->Close();
        },
        AdsPosition::SpeedUp);
}

void PlaceForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

void PlaceForm::Unsubscribe() {
    CountDown* count = Count();
    // The stored pointer is only compared, never followed, because its countdown may no longer
    // exist; the removal goes through the one the palace holds now.
    if (count && count == subscribed) count->RemoveDownAction(this);
    subscribed = nullptr;
}

void PlaceForm::OnClose(bool isShutdown, const std::any& userData) {
    // Has to come before boxEntity is cleared, since Count() reaches the countdown through it.
    Unsubscribe();
    boxEntity = {};
    UGuiForm::OnClose(isShutdown, userData);
}

bool PlaceForm::AdsShown() const { return AdsBtn && AdsBtn->GetGameObject().ActiveSelf(); }

bool PlaceForm::BuyShown() const { return BuyBtn && BuyBtn->GetGameObject().ActiveSelf(); }

Engine::Vec2 PlaceForm::BuyBtnPosition() const { return BuyBtn ? BuyBtn->AnchoredPosition() : Engine::Vec2{}; }

Engine::Vec2 PlaceForm::AdsBtnPosition() const { return AdsBtn ? AdsBtn->AnchoredPosition() : Engine::Vec2{}; }

std::string PlaceForm::TextOf(const Engine::Text* text) const { return text ? text->GetText() : std::string(); }

}  // namespace Mossvale
