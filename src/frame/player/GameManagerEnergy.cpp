// GameManager: energy regeneration, the week pass and the subscription.
#include <algorithm>
#include <climits>

#include "frame/kits/CountManager.h"
#include "frame/player/EnergyChangeEventArgs.h"
#include "frame/player/EnergyTimeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "services/IAPController.h"
#include "tov/core/EventPool.h"

namespace Mossvale {
namespace {

constexpr std::int64_t WeekPassMs = 604'800'000LL;  // 7 days
constexpr int PaidEnergyCap = GameConstant::MaxEnergy + 20;
constexpr int WeekPassEnergyTime = GameConstant::EnergyTime / 2;

}  // namespace

CountDown* GameManager::EnergyCountDown() const {
    if (energyCountId == 0 || !links.countManager) return nullptr;
    CountDown* countDown = links.countManager->Find(energyCountId);
    return countDown && !countDown->IsStop() ? countDown : nullptr;
}

void GameManager::ChangeEnergy(int num, bool reflash) {
    UserInfo::CurUser().Energy += num;
    CheckEnergy();
    if (reflash) Fire<EnergyChangeEventArgs>(num);
}

// Points that fell due while the game was closed or in the background.
void GameManager::StartEnergy() {
    UserData& user = UserInfo::CurUser();
    const bool passPart = CatchUpEndedWeekPass();
    const auto finish = [&] {
        UserInfo::SaveUser();
        Fire<EnergyChangeEventArgs>(1);
    };
    if (user.Energy >= energyMax) {
        user.EnergyTime = 0;
        if (passPart) finish();
        return;
    }
    if (user.EnergyTime <= 0) {
        CheckEnergy();
        if (passPart) finish();
        return;
    }
    const std::int64_t now = Now();
    const std::int64_t d = (now - user.EnergyTime) / 1000;
    if (d <= 0) {
        StartEnergyCount(static_cast<int>(-d));
        if (passPart) finish();
        return;
    }
    const std::int64_t points = d / energeTime + 1;
    if (user.Energy + points < energyMax) {
        user.Energy += static_cast<int>(points);
        const int next = energeTime - static_cast<int>(d % energeTime);
        user.EnergyTime = now + next * 1000LL;
        StartEnergyCount(next);
    } else {
        user.Energy = std::max(user.Energy, energyMax);
        user.EnergyTime = 0;
        StopEnergyCount();
        Fire<EnergyTimeEventArgs>(false);
    }
    finish();
}

// A week pass that ended after the next point fell due paid its points at
// its own interval and cap up to its end; the rest of the wait runs at the
// normal ones. (A pass is always bought while a point is still ahead, so it
// was running when that point fell due.)
bool GameManager::CatchUpEndedWeekPass() {
    UserData& user = UserInfo::CurUser();
    const std::int64_t end = UserInfo::CurLuckyInfo().WeekGiftTime;
    if (weekVip || user.EnergyTime <= 0 || end < user.EnergyTime || end > Now()) return false;
    if (user.Energy >= PaidEnergyCap) return false;
    const std::int64_t intervalMs = WeekPassEnergyTime * 1000LL;
    const std::int64_t points = (end - user.EnergyTime) / intervalMs + 1;
    if (user.Energy + points >= PaidEnergyCap) {
        user.Energy = PaidEnergyCap;
        user.EnergyTime = 0;
    } else {
        user.Energy += static_cast<int>(points);
        user.EnergyTime += points * intervalMs;
    }
    return true;
}

void GameManager::CheckEnergy() {
    UserData& user = UserInfo::CurUser();
    if (user.Energy < energyMax) {
        if (!EnergyCountDown()) {
            user.EnergyTime = Now() + energeTime * 1000LL;
            StartEnergyCount(energeTime);
        }
    } else {
        user.EnergyTime = 0;
        if (EnergyCountDown()) {
            StopEnergyCount();
            Fire<EnergyTimeEventArgs>(false);
        }
    }
    UserInfo::SaveUser();
}

void GameManager::StartEnergyCount(int seconds) {
    StopEnergyCount();
    if (!links.countManager) return;
    CountDown* countDown = links.countManager->CreateCount(seconds);
    energyCountId = countDown->Id();
    countDown->DoneAction = [this] { EnergyCountDone(); };
    Fire<EnergyTimeEventArgs>(true);
}

void GameManager::StopEnergyCount() {
    if (energyCountId != 0 && links.countManager) links.countManager->RemoveCount(energyCountId);
    energyCountId = 0;
}

void GameManager::EnergyCountDone() {
    energyCountId = 0;
    UserInfo::CurUser().Energy += 1;
    Fire<EnergyChangeEventArgs>(1);
    CheckEnergy();
}

// A player who stood at the old cap starts regenerating towards the new one.
void GameManager::RaiseCap(int cap) {
    const bool raised = cap > energyMax;
    energyMax = cap;
    if (raised) CheckEnergy();
}

// ---- Week pass ----

void GameManager::BuyWeekVip() {
    LuckyInfo& lucky = UserInfo::CurLuckyInfo();
    lucky.WeekGiftTime = std::max(Now(), lucky.WeekGiftTime) + WeekPassMs;
    UserInfo::SaveLucky();
    // The upload sends the file as it is on disk, so the pass is written first.
    UserInfo::Flush();
    ApplyWeekVip(true);
    StartWeekCount();
    Network().UploadData();
    if (MainForm) MainForm->SetWeekBtn();
}

// At start-up the catch-up that follows starts regeneration itself.
void GameManager::ApplyWeekVip(bool restartRegeneration) {
    weekVip = true;
    energeTime = WeekPassEnergyTime;
    if (restartRegeneration) {
        RaiseCap(PaidEnergyCap);
    } else {
        energyMax = PaidEnergyCap;
    }
}

// Watches the pass's end on the countdown grid; the wall clock decides.
void GameManager::StartWeekCount() {
    if (!links.countManager) return;
    if (weekCountId != 0) links.countManager->RemoveCount(weekCountId);
    const std::int64_t leftMs = UserInfo::CurLuckyInfo().WeekGiftTime - Now();
    const std::int64_t seconds = std::clamp<std::int64_t>((leftMs + 999) / 1000, 0, INT_MAX);
    CountDown* countDown = links.countManager->CreateCount(static_cast<int>(seconds));
    weekCountId = countDown->Id();
    countDown->DoneAction = [this] {
        weekCountId = 0;
        // In the background the resume settles the pass with the catch-up.
        CheckWeekVip(!paused);
    };
}

void GameManager::CheckWeekVip(bool running) {
    if (!weekVip) return;
    if (Now() < UserInfo::CurLuckyInfo().WeekGiftTime) {
        if (running) StartWeekCount();
        return;
    }
    if (weekCountId != 0 && links.countManager) links.countManager->RemoveCount(weekCountId);
    weekCountId = 0;
    weekVip = false;
    energeTime = GameConstant::EnergyTime;
    energyMax = vip ? PaidEnergyCap : GameConstant::MaxEnergy;
    // While running, the next point keeps its time and the cap applies now;
    // on a resume the catch-up that follows does both.
    if (running) CheckEnergy();
    if (MainForm) MainForm->SetWeekBtn();
}

// ---- Subscription and store ----

void GameManager::IAPInitDone(bool suc) {
    if (!suc) return;
    vip = IsSubscribed(std::string(IAPController::ProductIds[IAPController::WeeklyVip])) ||
          IsSubscribed(std::string(IAPController::ProductIds[IAPController::MonthlyVip]));
    SetVip();
    Analytics().VipSet(vip);
}

void GameManager::SetVip() {
    if (MainForm) MainForm->SetSubBtn();
    if (!vip) return;
    const bool extraSlot = workMax == vipWorkMax + 1;
    vipWorkMax = GameConstant::MaxWorkNum + 1;
    workMax = vipWorkMax + (extraSlot ? 1 : 0);
    RaiseCap(PaidEnergyCap);
    (links.activityManager ? *links.activityManager : baseActivity).VipEnergy();
    if (MainForm) MainForm->SetVip();
}

void GameManager::BuyVipSuc() {
    vip = true;
    SetVip();
    Network().UploadData();
}

bool GameManager::IsSubscribed(const std::string& id) const {
    if (!iAPController) return false;
    const auto info = iAPController->GetSubInfo(id);
    return info && info->isSubscribed;
}

void GameManager::GetVipGift() {
    UserInfo::CurUser().VipGiftNum = 1;
    if (MainForm) MainForm->SetVipTip();
}

std::optional<StoreProduct> GameManager::GetProduct(const std::string& id) const {
    if (!iAPController) return std::nullopt;
    auto product = iAPController->GetProduct(id);
    if (!product || !product->availableToPurchase) return std::nullopt;
    return product;
}

std::string GameManager::GetProductPrices(const std::string& id) const {
    const auto product = GetProduct(id);
    return product ? product->localizedPriceString : std::string();
}

}  // namespace Mossvale
