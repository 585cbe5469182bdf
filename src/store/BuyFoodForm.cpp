/*
 * Offers the foods an order lacks for diamonds or for one advert. Opening filters and caps the
 * passed list into needs and adds up the price; both ways of paying then hand out such a list
 * through GetFoods inside a save batch. Diamonds are settled within the click, while an advert may
 * answer later, so its callback carries its own copy of the list and the number of the opening
 * that asked. OnInit has to run first, since it finds the cells and the text that an opening
 * fills.
 */
#include "store/BuyFoodForm.h"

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
#include "progression/orders/OrderFood.h"
#include "services/AdsExtension.h"
#include "services/AdsId.h"
#include "services/EventSDKController.h"
#include "tov/core/Game.h"

namespace Mossvale {

namespace {

constexpr const char* Bg = "Panel/Bg/";

std::string At(const char* part) { return std::string(Bg) + part; }

// Gives a reference in every case, the static base instance when no controller is set, so the
// reports need no null check.
IEventSDKController& Analytics() {
    static IEventSDKController none;
    return Mossvale::EventSDKController ? *Mossvale::EventSDKController : none;
}

}  // namespace

// The cells are centred about x = 0. Any count outside one to three gives an empty list, so a
// caller must keep to that range before it indexes the result.
std::vector<Engine::Vec2> BuyFoodForm::CellPositions(int count) {
    switch (count) {
        case 1: return {{0, 20}};
        case 2: return {{-63, 20}, {63, 20}};
        case 3: return {{-125, 20}, {0, 20}, {125, 20}};
        default: return {};
    }
}

void BuyFoodForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    DiamondText = WuiParts::Get<Engine::Text>(root, At("BuyBtn/DiamondText"));
    AdsBtnObj = root.Find(At("AdsBtn"));
    // OnInit appends the cells it finds, so without this a second run would list them twice.
    OrderFoods.clear();
    for (const char* cell : {"Foods/0", "Foods/1", "Foods/2"}) {
        if (auto* food = WuiParts::Get<OrderFood>(root, At(cell))) OrderFoods.push_back(food);
    }
    if (!DiamondText || !AdsBtnObj || OrderFoods.size() < MaxFoods) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its price, advert button or food cells.");
    }
    WuiParts::OnClick(root, At("BuyBtn"), [this] { BuyBtnClick(); });
    WuiParts::OnClick(root, At("AdsBtn"), [this] { AdsBtnClick(); });
    WuiParts::OnClick(root, At("CloseBtn"), [this] { CloseBtnClick(); });
}

void BuyFoodForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Raised before the early return below, so an advert asked for by an earlier opening no longer
    // matches.
    ++opening;
    diamond = 0;
    needs.clear();
    // The pointer form of any_cast gives null for an empty argument or another type instead of
    // throwing; needs then stays empty and the form closes.
    const auto* given = std::any_cast<std::vector<FoodAttr>>(&userData);
    if (given) {
        for (const FoodAttr& food : *given) {
            if (food.Num > 0) needs.push_back(food);
        }
    }
    if (needs.empty()) {
        Engine::Log::Error("The food offer was opened without missing foods; it closes.");
        Close();
        return;
    }
    if (needs.size() > MaxFoods) {
        Engine::Log::Warning("The food offer was opened with " + std::to_string(needs.size()) +
                             " missing foods; it offers the first " + std::to_string(MaxFoods) + ".");
        // Cut before the positions are looked up, because CellPositions knows no layout for more
        // than three.
        needs.resize(MaxFoods);
    }
    const auto positions = CellPositions(static_cast<int>(needs.size()));
    // Goes over the cells rather than the foods, so that cells left showing by an earlier, longer
    // list are hidden.
    for (size_t i = 0; i < OrderFoods.size(); ++i) {
        OrderFood* cell = OrderFoods[i];
        const bool shown = i < needs.size();
        cell->GetGameObject().SetActive(shown);
        if (!shown) continue;
        Engine::RectTransform::Of(cell->GetGameObject()).SetAnchoredPosition(positions[i]);
        cell->Init(needs[i]);
        // At 3 diamonds a unit, needs of 2 and 1 add 6 and then 3, for a price of 9.
        diamond += GameConstant::FoodBuyDiamond * needs[i].Num;
    }
    if (DiamondText) DiamondText->SetText(std::to_string(diamond));
    Analytics().AdsVideo(AddFoodOffer, 1);
}

void BuyFoodForm::GetFoods(const std::vector<FoodAttr>& foods) {
    GameManager* wallet = Mossvale::GameManager;
    if (!wallet) return;
    for (const FoodAttr& food : foods) wallet->AddFood(food.Id, food.Num);
}

// The diamonds and the foods reach the disk in one write.
void BuyFoodForm::BuyBtnClick() {
    GameManager* wallet = Mossvale::GameManager;
    // Checked before the batch opens, so a refused purchase takes no diamonds, grants no foods and
    // leaves the form open.
    if (!wallet || needs.empty() || !wallet->DiamondEnough(diamond, true)) return;
    {
        SaveBatch together;
        wallet->AddDiamond(-diamond, true);
        Analytics().DiamondConsume(FoodSpend, diamond);
        GetFoods(needs);
    }
    Close();
}

// An earned advert pays its foods even when its answer comes after the form closed.
void BuyFoodForm::AdsBtnClick() {
    if (needs.empty()) return;
    AdsExtension::ShowAds(
        TovFramework::Game::Ads, AdsId::Of(AdsPosition::AddFood), TovFramework::AdsType::RewardAds,
        [self = Engine::WeakRef<BuyFoodForm>(this), asked = opening, foods = needs](bool earned) {
            if (!earned) return;
            {
                SaveBatch together;
                GetFoods(foods);
            }
            BuyFoodForm* form = self.Get();
            // Only the closing depends on the opening: if opening 4 asked and opening 5 is
            // showing, the foods are still granted and the new offer stays.
            if (form && form->Available() && form->opening == asked) form->Close();
        },
        AdsPosition::AddFood);
}

void BuyFoodForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

std::string BuyFoodForm::DiamondShown() const { return DiamondText ? DiamondText->GetText() : std::string(); }

}  // namespace Mossvale
