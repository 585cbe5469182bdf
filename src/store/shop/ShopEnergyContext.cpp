#include "store/shop/ShopEnergyContext.h"

#include <algorithm>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/player/UserInfo.h"
#include "progression/DayTaskType.h"
#include "progression/TaskManager.h"
#include "services/AdsPosition.h"
#include "services/EventSDKController.h"
#include "store/shop/ShopItem.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int OfferShown = 1;

}  // namespace

int ShopEnergyContext::PriceOf(int boughtToday) {
    const int last = static_cast<int>(EnergyPrice.size()) - 1;
    return EnergyPrice[static_cast<std::size_t>(std::clamp(boughtToday, 0, last))];
}

void ShopEnergyContext::Awake() {
    Bind();
    UITabContext::Awake();
}

void ShopEnergyContext::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    timeEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/TimeEnergy");
    freeEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/FreeEnergy");
    adsEnergyItem = WuiParts::Get<ShopItem>(root, "Rect/AdsEnergy");
    if (Engine::GameObject* area = root.Find("Rect")) rect = &Engine::RectTransform::Of(*area);
    if (Engine::GameObject* gifts = root.Find("Gifts")) {
        for (const auto& child : gifts->Children()) GiftObjs.push_back(child.get());
    }
}

void ShopEnergyContext::Open() {}

void ShopEnergyContext::Close() {}

void ShopEnergyContext::Show() {
    UITabContext::Show();
    Bind();
    ShowTimeEnergy();
    ShowFreeEnergy();
    ShowAdsEnergy();
    for (Engine::GameObject* gift : GiftObjs) {
        if (gift->ActiveSelf()) gift->SetActive(false);
    }
    SetGift();
}

void ShopEnergyContext::Hide() { UITabContext::Hide(); }

void ShopEnergyContext::SetGift() { PlaceCells(false); }

void ShopEnergyContext::PlaceCells(bool withGift) {
    if (withGift && !GiftObjs.empty()) GiftObjs.front()->SetActive(true);
    if (!rect) return;
    rect->SetAnchoredPosition(withGift ? Engine::Vec2{0, 210} : Engine::Vec2{0, -15});
    rect->SetSizeDelta(withGift ? Engine::Vec2{620, 290} : Engine::Vec2{620, 750});
}

void ShopEnergyContext::ShowTimeEnergy() {
    if (!timeEnergyItem) return;
    timeEnergyItem->InitEnergy(ShopItemType::Gold, GoldEnergy, PriceOf(UserInfo::CurUser().DayBuyEnergy), [this] {
        UserInfo::CurUser().DayBuyEnergy += 1;
        UserInfo::SaveUser();
        ShowTimeEnergy();
        if (auto* tasks = Mossvale::TaskManager) tasks->AddTaskNum(static_cast<int>(DayTaskType::BuyEnergy), 1);
        if (auto* sdk = TovFramework::Game::SDK) sdk->Event("Click_BuyEnergy");
    });
}

void ShopEnergyContext::ShowFreeEnergy() {
    if (freeEnergyItem) freeEnergyItem->GetGameObject().SetActive(false);
}

void ShopEnergyContext::ShowAdsEnergy() {
    if (!adsEnergyItem) return;
    const bool offered = UserInfo::CurUser().DayAdsEnergy < AdsTimes;
    adsEnergyItem->InitEnergy(ShopItemType::Ads, AdsEnergy, offered ? 0 : -1, [this] {
        UserInfo::CurUser().DayAdsEnergy += 1;
        UserInfo::SaveUser();
        ShowAdsEnergy();
    });
    if (offered) {
        if (auto* analytics = Mossvale::EventSDKController) {
            analytics->AdsVideo(static_cast<int>(AdsPosition::AddEnergy), OfferShown);
        }
    }
}

}  // namespace Mossvale
