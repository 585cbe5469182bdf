/*
 * Runs the speed-up dialog for one board piece: OnOpen takes the piece, subscribes to its
 * countdown and lays out the buttons, and every tick then rewrites the time and the price.
 * RunningPiece is the shared gate: stopping, paying and the advert's answer ask it right before
 * they touch the piece, since the piece or its timer may have changed since the opening. Changes
 * to the piece go through WithBoard, so they are saved together with the board. OnClose takes the
 * tick action away again, because that action captures the form.
 */
#include "store/SpeedForm.h"

#include <algorithm>
#include <functional>

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/CountDown.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/GameManager.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/GameConstant.h"
#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "services/EventSDKController.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

constexpr const char* Bg = "Panel/Bg/";

std::string At(const char* part) { return std::string(Bg) + part; }

// Answers a shared plain instance while no controller is set, so the callers report without a null
// check.
IEventSDKController& Analytics() {
    static IEventSDKController none;
    return Mossvale::EventSDKController ? *Mossvale::EventSDKController : none;
}

// Finishes or stops the piece's work with the board written after it.
void WithBoard(BoxEntity& piece, const std::function<void()>& change) {
    // A piece that stands on no board still gets its change; only the combined save is left out.
    if (MapManager* board = piece.Board()) board->SaveWithBoard(change);
    else change();
}

}  // namespace

void SpeedForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    HeadImage = WuiParts::Get<Engine::Image>(root, At("HeadImage"));
    TimeText = WuiParts::Get<Engine::Text>(root, At("TimeText"));
    DiamondText = WuiParts::Get<Engine::Text>(root, At("DiamondBtn/DiamondText"));
    AdsText = WuiParts::Get<Engine::Text>(root, At("AdsBtn/AdsText"));
    DiamondBtn = WuiParts::Get<Engine::RectTransform>(root, At("DiamondBtn"));
    AdsBtn = WuiParts::Get<Engine::RectTransform>(root, At("AdsBtn"));
    StopBtn = WuiParts::Get<Engine::RectTransform>(root, At("StopBtn"));
    // A missing part is only logged, and the form still opens: later uses of these pointers test
    // for null first.
    if (!TimeText || !DiamondText || !DiamondBtn || !AdsBtn || !StopBtn) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its time, price or buttons.");
    }
    if (HeadImage) {
        // The size is set after the sprite, so the image takes the dimensions of the sprite it
        // ends up with.
        if (auto banner = UIExtension::GetHeadSprite()) HeadImage->SetSprite(*banner);
        HeadImage->SetNativeSize();
    }
    WuiParts::OnClick(root, At("StopBtn"), [this] { StopBtnClick(); });
    WuiParts::OnClick(root, At("AdsBtn"), [this] { AdsBtnClick(); });
    WuiParts::OnClick(root, At("DiamondBtn"), [this] { DiamondBtnClick(); });
    WuiParts::OnClick(root, At("CloseBtn"), [this] { CloseBtnClick(); });
}

void SpeedForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Counted before the early return below, so even an opening that is refused makes an earlier
    // advert's answer stale.
    ++opening;
    // The pointer form of any_cast answers null on another type instead of throwing. The match is
    // exact, so a pointer to a class derived from BoxEntity has to be converted by the caller.
    const auto* given = std::any_cast<BoxEntity*>(&userData);
    BoxEntity* piece = given ? *given : nullptr;
    ::Mossvale::CountDown* count = piece && piece->Data() ? piece->GetCountDown() : nullptr;
    if (!count || count->IsStop()) {
        Engine::Log::Error("The speed-up form was opened without a piece whose timer runs; it closes.");
        Close();
        return;
    }
    boxEntity = Engine::WeakRef<BoxEntity>(piece);
    // Kept beside the handle because a live object may carry another id by the time it is asked
    // again; RunningPiece wants both to match.
    boxEntityId = piece->Id();
    subscribed = count;
    // Has to be set before the first CountDown call below, which reads it to cap the price.
    plant = piece->BoxType() == BoxType::Plant;
    // The form itself is the key of the action, and Unsubscribe removes it by the same key.
    count->AddDownAction(this, [this](std::int32_t left) { CountDown(left); });
    // Fills in the time and the price now, so the form does not depend on when the first tick
    // comes.
    CountDown(count->LeftTime());
    const auto* dictionary = TovFramework::Game::Localization;
    if (AdsText && dictionary && dictionary->Language() == "English") AdsText->SetText("Watch Ads");
    ShowButtons(plant && piece->Data()->LeftCut() > 0, count->LeftTime());
}

// Laid out once at the opening: a wait that shrinks under half an hour
// while the form is open keeps its buttons.
void SpeedForm::ShowButtons(bool plantWithCuts, std::int32_t left) {
    // Both layouts are centred on x = 0. A plant with cuts left gets diamonds at -100 and the
    // advert at 100, or diamonds alone at 0. Other pieces get stop, diamonds and advert at -180, 0
    // and 180, or stop and diamonds at -100 and 100.
    const bool ads = left <= GameConstant::AdsTimeMax;
    auto place = [](Engine::RectTransform* button, bool show, float x) {
        if (!button) return;
        button->GetGameObject().SetActive(show);
        if (show) button->SetAnchoredPosition({x, ButtonY});
    };
    if (plantWithCuts) {
        place(StopBtn, false, 0);
        place(DiamondBtn, true, ads ? -100.0f : 0.0f);
        place(AdsBtn, ads, 100);
    } else {
        place(StopBtn, true, ads ? -180.0f : -100.0f);
        place(DiamondBtn, true, ads ? 0.0f : 100.0f);
        place(AdsBtn, ads, 180);
    }
    // Reported once per opening, and only when the wait is short enough for the advert to be
    // offered.
    if (ads) Analytics().AdsVideo(SpeedUpOffer, 1);
}

void SpeedForm::CountDown(std::int32_t time) {
    // mDiamond is also what DiamondBtnClick charges, so the text and the charge come from one
    // value. A computed price of 64 becomes 50 for a plant and stays 64 for other pieces.
    mDiamond = GameConstant::TimeToDiamond(time);
    if (plant) mDiamond = std::min(mDiamond, PlantMaxDiamond);
    if (DiamondText) DiamondText->SetText(std::to_string(mDiamond));
    if (TimeText) {
        // The limit is inclusive: 3600 seconds still go through SecToTime, 3601 go through
        // SecToHour.
        TimeText->SetText(time <= MinutesOnly ? TovFramework::TimeUtility::SecToTime(time)
                                              : TovFramework::TimeUtility::SecToHour(time));
    }
}

BoxEntity* SpeedForm::RunningPiece() const {
    BoxEntity* piece = WuiParts::Alive(boxEntity);
    if (!piece || piece->Id() != boxEntityId || !piece->Data() || !subscribed) return nullptr;
    // The pointers are compared before the timer is read. If the piece has since been given
    // another timer, the old pointer may no longer be valid, and the comparison fails without
    // touching it.
    return piece->GetCountDown() == subscribed && !subscribed->IsStop() ? piece : nullptr;
}

// The piece left the board or its timer ended (by itself or elsewhere).
void SpeedForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // A null subscription means that no timer is followed, as after OnClose, so there is nothing
    // to close for.
    if (subscribed && !RunningPiece()) Close();
}

void SpeedForm::StopBtnClick() {
    if (BoxEntity* piece = RunningPiece()) WithBoard(*piece, [piece] { piece->StopCount(); });
    // Asked after the stop, so a form that has closed by then is not closed a second time.
    if (Available()) Close();
}

void SpeedForm::AdsBtnClick() {
    if (auto* sdk = TovFramework::Game::SDK) sdk->Event("Ads_SpeedUp");
    AdsExtension::ShowAds(
        TovFramework::Game::Ads, AdsId::Of(AdsPosition::SpeedUp), TovFramework::AdsType::RewardAds,
        [self = Engine::WeakRef<SpeedForm>(this), asked = opening](bool earned) {
            SpeedForm* form = self.Get();
            // If the advert was asked for in opening 3 and the form has since been opened again as
            // number 4, the numbers differ and the new piece is left alone.
            if (!earned || !form || !form->Available() || form->opening != asked || !form->subscribed) return;
            if (BoxEntity* piece = form->RunningPiece()) WithBoard(*piece, [piece] { piece->DirctDone(); });
            form->Close();
        },
        AdsPosition::SpeedUp);
}

// The price is the one shown at the tap; the diamonds go with the finished
// work in one write. Work that ended meanwhile costs nothing.
void SpeedForm::DiamondBtnClick() {
    BoxEntity* piece = RunningPiece();
    if (!piece) {
        if (Available()) Close();
        return;
    }
    GameManager* wallet = Mossvale::GameManager;
    // Without a wallet or enough diamonds the form stays open and the work goes on.
    if (!wallet || !wallet->DiamondEnough(mDiamond, true)) return;
    // Copied so that the charge and the report use one figure even if a tick rewrites mDiamond in
    // between.
    const int price = mDiamond;
    // The locals are captured by reference, so the change has to run before WithBoard returns.
    WithBoard(*piece, [&] {
        // A price of zero finishes the work with no charge and no spending report.
        if (price > 0) {
            wallet->AddDiamond(-price, true);
            Analytics().DiamondConsume(SpeedUpSpend, price);
        }
        piece->DirctDone();
    });
    Close();
}

void SpeedForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

void SpeedForm::Unsubscribe() {
    BoxEntity* piece = WuiParts::Alive(boxEntity);
    // The timer is a bare pointer, so it is used only while the living piece still answers the
    // same one.
    if (piece && subscribed && piece->GetCountDown() == subscribed) subscribed->RemoveDownAction(this);
    subscribed = nullptr;
}

void SpeedForm::OnClose(bool isShutdown, const std::any& userData) {
    // Has to come before the handle is cleared, since Unsubscribe reaches the timer through the
    // piece.
    Unsubscribe();
    boxEntity = {};
    UGuiForm::OnClose(isShutdown, userData);
}

std::string SpeedForm::TimeShown() const { return TimeText ? TimeText->GetText() : std::string(); }
std::string SpeedForm::DiamondShown() const { return DiamondText ? DiamondText->GetText() : std::string(); }
std::string SpeedForm::AdsShown() const { return AdsText ? AdsText->GetText() : std::string(); }

bool SpeedForm::Shown(const Engine::RectTransform* button) { return button && button->GetGameObject().ActiveSelf(); }

Engine::Vec2 SpeedForm::Position(const Engine::RectTransform* button) {
    return button ? button->AnchoredPosition() : Engine::Vec2{};
}

}  // namespace Mossvale
