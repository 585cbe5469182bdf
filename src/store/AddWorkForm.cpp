/*
 * Runs a form that offers extra work slots for an advert, for free, for diamonds or through a
 * store product. OnInit must come first: it finds the nodes and binds the buttons, then each
 * OnOpen counts the opening and refreshes the prices. Free and diamond clicks grant through
 * GameManager and close at once. Advert and purchase answers arrive through callbacks that may
 * outlive the form, so they grant first and touch the form only if it is still in the same
 * opening.
 */
#include "store/AddWorkForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/GameManager.h"
#include "frame/player/SaveBatch.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/GameConstant.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "services/EventSDKController.h"
#include "services/PurchaseGrants.h"
#include "store/LuckyManager.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"

namespace Mossvale {

namespace {

constexpr const char* Bg = "Panel/Bg/";
constexpr Engine::Vec2 BgSize{670, 730};

// Turns a part's name into its path from the form's root: "AdsBtn" becomes "Panel/Bg/AdsBtn".
std::string At(const char* part) { return std::string(Bg) + part; }

// Gives callers a controller even when none is set, so they need no null check. The global pointer
// is read at every call, so a controller set later is picked up.
IEventSDKController& Analytics() {
    static IEventSDKController none;
    return Mossvale::EventSDKController ? *Mossvale::EventSDKController : none;
}

const std::string ProductId(GameConstant::ProductAddWork);

}  // namespace

// The way of granting is ignored: every way gives the same AddOneWorkAll. The wallet is looked up
// when the grant runs, not at registration, so registering before GameManager exists is fine.
void AddWorkForm::RegisterGrant(PurchaseGrants& grants) {
    grants.Register(ProductId, [](GrantWay) {
        if (GameManager* wallet = Mossvale::GameManager) wallet->AddOneWorkAll();
    });
}

void AddWorkForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    BgTransform = WuiParts::Get<Engine::RectTransform>(root, "Panel/Bg");
    AdsBtnObj = root.Find(At("AdsBtn"));
    FreeBtnObj = root.Find(At("FreeBtn"));
    TextDiamond = WuiParts::Get<Engine::Text>(root, At("DiamondBtn/TextDiamond"));
    OneDayObj = root.Find(At("OneDay"));
    AllDayObj = root.Find(At("AllDay"));
    TextAddOne = WuiParts::Get<Engine::Text>(root, At("OneDay/TextAddOne"));
    TextAddTwo = WuiParts::Get<Engine::Text>(root, At("AllDay/TextAddTwo"));
    TextDiamondOne = WuiParts::Get<Engine::Text>(root, At("OneDay/OneDayBtn/TextDiamondOne"));
    TextPrice = WuiParts::Get<Engine::Text>(root, At("AllDay/AllDayBtn/TextPrice"));
    // A missing part only logs a warning and the form still opens; OnOpen therefore checks each
    // pointer before using it.
    if (!BgTransform || !TextDiamond || !OneDayObj || !AllDayObj || !TextDiamondOne || !TextPrice) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks some of its offers or prices.");
    }
    WuiParts::OnClick(root, At("AdsBtn"), [this] { AdsBtnClick(); });
    WuiParts::OnClick(root, At("FreeBtn"), [this] { FreeBtnClick(); });
    WuiParts::OnClick(root, At("DiamondBtn"), [this] { DiamondBtnClick(); });
    WuiParts::OnClick(root, At("OneDay/OneDayBtn"), [this] { OneDayBtnClick(); });
    WuiParts::OnClick(root, At("AllDay/AllDayBtn"), [this] { AllDayBtnClick(); });
    WuiParts::OnClick(root, At("CloseBtn"), [this] { CloseBtnClick(); });
}

void AddWorkForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Marks a new opening, so that answers to requests made in an earlier one can be told apart.
    ++opening;
    if (TextDiamond) TextDiamond->SetText(std::to_string(Price));
    Analytics().PageShow(PageView);
    Analytics().AdsVideo(AddWorkOffer, 1);
    if (OneDayObj) OneDayObj->SetActive(true);
    if (AllDayObj) AllDayObj->SetActive(true);
    if (BgTransform) BgTransform->SetSizeDelta(BgSize);
    if (TextAddOne) TextAddOne->SetText("+1");
    if (TextAddTwo) TextAddTwo->SetText("+1");
    if (TextDiamondOne) TextDiamondOne->SetText(std::to_string(OnePrice));
    // Read again at each opening, so a changed price shows; without a GameManager the text is
    // blank.
    if (TextPrice) TextPrice->SetText(Mossvale::GameManager ? Mossvale::GameManager->GetProductPrices(ProductId) : std::string());
}

void AddWorkForm::AdsBtnClick() {
    if (auto* sdk = TovFramework::Game::SDK) sdk->Event("Ads_AddWork");
    // The callback holds a weak reference and the opening's number by value, never a bare pointer
    // to the form, which may be gone when the advert ends.
    AdsExtension::ShowAds(
        TovFramework::Game::Ads, AdsId::Of(AdsPosition::AddWork), TovFramework::AdsType::RewardAds,
        [self = Engine::WeakRef<AddWorkForm>(this), asked = opening](bool earned) {
            // An advert that earned nothing changes nothing and leaves the form open for another
            // choice.
            if (!earned) return;
            if (GameManager* wallet = Mossvale::GameManager) wallet->AddOneWork(SlotSeconds);
            if (LuckyManager* lucky = Mossvale::LuckyManager) lucky->AddWorkAds();
            // The slot is already granted here, whatever became of the form. If the advert was
            // asked for in opening 3 and the form has since been reopened as 4, the numbers differ
            // and the new opening stays up.
            AddWorkForm* form = self.Get();
            if (form && form->Available() && form->opening == asked) form->Close();
        },
        AdsPosition::AddWork);
}

// The free slot counts as a watched advert for the day's task.
void AddWorkForm::FreeBtnClick() {
    if (GameManager* wallet = Mossvale::GameManager) wallet->AddOneWork(SlotSeconds);
    if (LuckyManager* lucky = Mossvale::LuckyManager) lucky->AddWorkAds();
    if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::WatchAds), 1);
    Close();
}

// An extra slot that started while the form was open is not paid for again.
void AddWorkForm::DiamondBtnClick() {
    GameManager* wallet = Mossvale::GameManager;
    // Comes before the diamond check, so a player who can no longer add a slot is not asked for
    // diamonds.
    if (wallet && !wallet->CanShowWorkAdd()) {
        Close();
        return;
    }
    // With too few diamonds, or no wallet, nothing is spent and the form stays open.
    if (!wallet || !wallet->DiamondEnough(Price, true)) return;
    {
        // Lives for this block only, so the spend and the slot fall within one batch, which ends
        // before the analytics call and Close.
        SaveBatch together;
        wallet->AddDiamond(-Price, true);
        wallet->AddOneWork(SlotSeconds);
    }
    Analytics().DiamondConsume(AddWorkSpend, Price);
    Close();
}

// Follows the same order as DiamondBtnClick, but charges OnePrice and grants through
// AddOneWorkDay, which takes no length. The amount passed to AddDiamond is negative because this
// is a spend, while analytics gets it as a positive number.
void AddWorkForm::OneDayBtnClick() {
    GameManager* wallet = Mossvale::GameManager;
    if (wallet && !wallet->CanShowWorkAdd()) {
        Close();
        return;
    }
    if (!wallet || !wallet->DiamondEnough(OnePrice, true)) return;
    {
        SaveBatch together;
        wallet->AddDiamond(-OnePrice, true);
        wallet->AddOneWorkDay();
    }
    Analytics().DiamondConsume(AddWorkSpend, OnePrice);
    Close();
}

// Without an SDK the click does nothing. Otherwise the form stays open until the answer: a failed
// purchase leaves it as it was, a successful one grants first and then closes it if this opening
// still lasts.
void AddWorkForm::AllDayBtnClick() {
    auto* sdk = TovFramework::Game::SDK;
    if (!sdk) return;
    sdk->BuyProduct(ProductId, [self = Engine::WeakRef<AddWorkForm>(this), asked = opening](const std::string&, bool suc) {
        if (!suc) return;
        if (GameManager* wallet = Mossvale::GameManager) wallet->AddOneWorkAll();
        AddWorkForm* form = self.Get();
        if (form && form->Available() && form->opening == asked) form->Close();
    });
}

void AddWorkForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

// Reports the button's own active flag, so it can be true while a parent is hidden; a button that
// was not found counts as not shown.
bool AddWorkForm::AdsBtnShown() const { return AdsBtnObj && AdsBtnObj->ActiveSelf(); }
bool AddWorkForm::FreeBtnShown() const { return FreeBtnObj && FreeBtnObj->ActiveSelf(); }

std::string AddWorkForm::TextOf(const Engine::Text* text) { return text ? text->GetText() : std::string(); }

}  // namespace Mossvale
