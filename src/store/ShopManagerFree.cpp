// The shop's side of ShopManager: the free chest and the free energy on
// their timers, the red dots they light, the open shop window and the
// diamond products.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "frame/kits/CountManager.h"
#include "frame/player/TipChangeEventArgs.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "services/EventSDKController.h"
#include "services/IAPController.h"
#include "store/FreeBoxEventArgs.h"
#include "store/FreeEnergyEventArgs.h"
#include "store/IShopForm.h"
#include "store/ShopManager.h"
#include "store/ShopTipEventArgs.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/NotificationComponent.h"
#include "tov/platform/SDKComponent.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// The red-dot slots of the main screen and the tabs of the shop.
constexpr int ShopSlot = 3;
constexpr int FreeEnergySlot = 4;
constexpr int ResTab = 0;
constexpr int EnergyTab = 2;

}  // namespace

// Milliseconds, the unit of the saved times. The waits are constants in seconds, hence the factor
// 1000 wherever one is added. Without a clock the time is 0.
std::int64_t ShopManager::Now() const {
    return links.clock ? TovFramework::TimeUtility::currentTimeMillis(*links.clock) : 0;
}

template <class T, class... Values>
void ShopManager::Fire(Values... values) {
    TovFramework::EventPool* events = links.events ? links.events : TovFramework::Game::Event;
    // The event is made from the same pool that fires it. Without a pool it is dropped, but the
    // setters have changed their flag by then.
    if (events) events->Fire(this, T::Create(*events, values...));
}

// 10,999 ms ahead gives 10, and a time already past gives 0 or less, which the callers treat as
// ready.
std::int64_t ShopManager::SecondsUntil(std::int64_t time) const { return (time - Now()) / 1000; }

CountDown* ShopManager::Running(std::int32_t id) const {
    if (id == 0 || !links.countManager) return nullptr;
    CountDown* countDown = links.countManager->Find(id);
    // A countdown that has stopped counts as no wait, even if its id is still stored.
    return countDown && !countDown->IsStop() ? countDown : nullptr;
}

std::int32_t ShopManager::StartCount(std::int64_t seconds, std::function<void()> done) {
    if (!links.countManager) {
        Engine::Log::Warning("ShopManager: no countdowns; a free offer waiting " + std::to_string(seconds) +
                             " s becomes ready only at the next start-up");
        return 0;
    }
    // Capped before the narrowing cast, so a time far ahead gives a very long wait instead of a
    // wrapped number.
    CountDown* countDown = links.countManager->CreateCount(static_cast<std::int32_t>(std::min<std::int64_t>(seconds, INT_MAX)));
    countDown->DoneAction = std::move(done);
    return countDown->Id();
}

// Takes the stored id by reference and zeroes it, so a second stop removes nothing and Running
// reports no wait.
void ShopManager::StopCount(std::int32_t& id) {
    if (id != 0 && links.countManager) links.countManager->RemoveCount(id);
    id = 0;
}

CountDown* ShopManager::FreeBoxCountDown() const { return Running(boxCountId); }
CountDown* ShopManager::FreeCountDown() const { return Running(countId); }

// ---- Flags ----

void ShopManager::SetHasFreeBox(bool value) {
    if (value == hasFreeBox) return;
    hasFreeBox = value;
    // The shop's dot stands for chest and energy together, so it gets HasTip, read after the flag
    // is set. Taking the chest while the energy is ready puts out the tab's dot but leaves the
    // shop's lit.
    Fire<TipChangeEventArgs>(ShopSlot, HasTip());
    Fire<ShopTipEventArgs>(ResTab, hasFreeBox);
}

void ShopManager::SetHasFreeEnergy(bool value) {
    if (value == hasFreeEnergy) return;
    hasFreeEnergy = value;
    Fire<TipChangeEventArgs>(FreeEnergySlot, value);
    Fire<TipChangeEventArgs>(ShopSlot, HasTip());
    Fire<ShopTipEventArgs>(EnergyTab, hasFreeEnergy);
}

// ---- The free chest ----

void ShopManager::CheckFreeBox() {
    UserData& user = UserInfo::CurUser();
    // 0 means no chest time has been set yet. The first one is saved at once, so a restart
    // continues the same 120 s rather than beginning them again.
    if (user.FreeBoxTime == 0) {
        user.FreeBoxTime = Now() + FirstFreeBoxTime * 1000LL;
        UserInfo::SaveUser();
    }
    // The old wait goes before a new one can start; otherwise both would run and the chest would
    // be announced twice.
    StopCount(boxCountId);
    const std::int64_t left = SecondsUntil(user.FreeBoxTime);
    // 11 s left still starts a wait, 10 s is ready now, and a time two hours past gives -7200 and
    // is ready as well.
    if (left <= ReadyMargin) {
        SetHasFreeBox(true);
        return;
    }
    SetHasFreeBox(false);
    boxCountId = StartCount(left, [this] { FreeBoxDone(); });
}

void ShopManager::FreeBoxDone() {
    // Cleared before the events go out, so a listener asking for the countdown finds none. Nothing
    // is saved: the stored time stays as it is, and a later check finds it reached.
    boxCountId = 0;
    SetHasFreeBox(true);
    Fire<FreeBoxEventArgs>();
}

void ShopManager::GetFreeBox() {
    // Set before CheckFreeBox, which reads this time to put out the dot and start the next wait.
    UserInfo::CurUser().FreeBoxTime = Now() + FreeBoxTime * 1000LL;
    UserInfo::SaveUser();
    CheckFreeBox();
}

// ---- The free energy ----

void ShopManager::CheckFreeEnergy() {
    const UserData& user = UserInfo::CurUser();
    StopCount(countId);
    bool ready = false;
    // Once the claims reach the limit there is neither a dot nor a countdown, whatever the stored
    // time says.
    if (user.FreeEnergyNum < GameConstant::FreeEnergyNum) {
        const std::int64_t left = SecondsUntil(user.FreeEnergyTime);
        if (left > ReadyMargin) {
            SetHasFreeEnergy(false);
            countId = StartCount(left, [this] { FreeEnergyDone(); });
            return;
        }
        ready = true;
    }
    SetHasFreeEnergy(ready);
}

void ShopManager::FreeEnergyDone() {
    countId = 0;
    SetHasFreeEnergy(true);
    Fire<FreeEnergyEventArgs>();
}

void ShopManager::GetFreeEnergy() {
    UserData& user = UserInfo::CurUser();
    ++user.FreeEnergyNum;
    if (IEventSDKController* analytics = links.analytics ? links.analytics : Mossvale::EventSDKController) {
        analytics->FreeEnergy(user.FreeEnergyNum);
    }
    // With a limit of 3, claims one and two each set a new time 14400 s ahead and pass the same
    // delay to the notification; claim three does neither.
    if (user.FreeEnergyNum < GameConstant::FreeEnergyNum) {
        user.FreeEnergyTime = Now() + FreeEnergyGap * 1000LL;
        auto* notification = links.notification ? links.notification : TovFramework::Game::Notification;
        if (notification) notification->OnNews("Game.Name", "RerunGameContext", FreeEnergyGap);
    } else {
        // 0 lies in the past, so if the count is below the limit at a later check, the energy is
        // ready without a wait.
        user.FreeEnergyTime = 0;
    }
    UserInfo::SaveUser();
    CheckFreeEnergy();
    if (auto* sdk = links.sdk ? links.sdk : TovFramework::Game::SDK) sdk->Event("Click_FreeEnergy");
}

// ---- The shop window and the products ----

void ShopManager::ChangeShopIndex(int index) {
    if (shopForm) shopForm->ChangeIndex(index);
}

int ShopManager::GetDiamondNum(std::string_view productId) {
    // The bound is the diamond table, so ids beyond the sixth in ProductIds give -1 just as
    // unknown ones do.
    for (std::size_t i = 0; i < DiamondNums.size(); ++i) {
        if (IAPController::ProductIds[i] == productId) return DiamondNums[i];
    }
    return -1;
}

// Kept in memory only, so a restart ends the cool-down.
void ShopManager::SetAdsTime() { adsEnergyTime = Now() + AdsEnergySeconds * 1000LL; }

int ShopManager::GetAdsTime() const {
    const std::int64_t left = SecondsUntil(adsEnergyTime);
    // Seconds are truncated first: 2000 ms left gives 2, while 1999 ms becomes 1 and is reported
    // as 0. Before the first SetAdsTime the stored time is 0, which gives 0 too.
    return left <= 1 ? 0 : static_cast<int>(std::min<std::int64_t>(left, INT_MAX));
}

}  // namespace Mossvale
