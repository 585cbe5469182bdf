// GameManager: the food stock and the worker (magic-wand) slots.
#include "engine/core/Log.h"
#include "frame/kits/CountManager.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/FoodChangeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/player/WorkChangeEventArgs.h"
#include "progression/DayTaskType.h"

namespace Mossvale {
namespace {

// A bought slot is stored as an ordinary end time this far ahead, with no separate flag in the
// record.
constexpr std::int64_t PermanentWorkMs = 259'200'000'000LL;   // 3000 days
// More time left than this marks a slot as bought when InitWorkMax reads it back; a one-day grant
// (86400 s) stays well below.
constexpr std::int64_t PermanentWorkLimitMs = 864'000'000LL;  // 10 days
constexpr int MaxAddWorkOffers = 3;

}  // namespace

// ---- Foods ----

void GameManager::AddFood(int id, int num) {
    // The map holds positions, not pointers, since push_back may move the entries.
    auto& foods = UserInfo::CurFoodInfo().Foods;
    if (auto it = foodDict.find(id); it != foodDict.end()) {
        foods[it->second].Num += num;
    } else {
        foods.push_back({id, num});
        foodDict[id] = foods.size() - 1;
    }
    UserInfo::SaveFoodInfo();
    // Later gains ride on the first one's wait.
    if (!save) {
        save = true;
        time = 0;
    }
}

// The pointer goes into the Foods vector, so use it before the next AddFood, which may reallocate.
// An unknown id is logged and gives null.
FoodAttr* GameManager::FindFood(int id, const char* operation) {
    auto it = foodDict.find(id);
    if (it != foodDict.end()) return &UserInfo::CurFoodInfo().Foods[it->second];
    Engine::Log::Warning(std::string(operation) + ": no food " + std::to_string(id) + " in the stock; nothing spent");
    return nullptr;
}

// Unlike RemoveFoods, this fires no change event.
void GameManager::RemoveFood(int id, int num) {
    if (FoodAttr* food = FindFood(id, "RemoveFood")) food->Num -= num;
    UserInfo::SaveFoodInfo();
    SaveFood();
}

void GameManager::RemoveFoods(const std::vector<OrderNum>& foods) {
    for (const OrderNum& order : foods) {
        FoodAttr* food = FindFood(order.FoodId, "RemoveFoods");
        // A missing food is skipped and the rest of the order is still taken.
        if (!food) continue;
        food->Num -= order.Num;
        const int count = food->Num;
        Fire<FoodChangeEventArgs>(order.FoodId, count);
    }
    UserInfo::SaveFoodInfo();
    SaveFood();
}

FoodAttr GameManager::GetFood(int id) const {
    auto it = foodDict.find(id);
    if (it == foodDict.end()) return {id, 0};
    return UserInfo::CurFoodInfo().Foods[it->second];
}

void GameManager::SaveFood() {
    // The flush also carries gains still waiting, so their delayed write is cancelled.
    save = false;
    time = 0;
    UserInfo::Flush();
}

// ---- Workers ----

void GameManager::FireWorkChange() {
    Fire<WorkChangeEventArgs>(workNum);
}

// Occupies a slot like UseWork, but without task progress or sound.
void GameManager::InitUseWork() {
    ++workNum;
    FireWorkChange();
}

void GameManager::UseWork() {
    ++workNum;
    Tasks().AddTaskNum(static_cast<int>(DayTaskType::UseMagic), 1);
    (links.sound ? *links.sound : baseSound).PlaySound(SoundID::Mine);
    FireWorkChange();
}

void GameManager::FreeWork() {
    if (workNum > 0) {
        --workNum;
        FireWorkChange();
    }
    (links.sound ? *links.sound : baseSound).PlaySound(SoundID::MineDone);
}

void GameManager::AddOneWork(int seconds) {
    // False once the extra slot is open, so a second grant neither stacks nor extends it.
    if (!CanShowWorkAdd()) return;
    UserData& user = UserInfo::CurUser();
    const std::int64_t end = Now() + seconds * 1000LL;
    // The stored end only ever moves later.
    if (end > user.WorkTime) {
        user.WorkTime = end;
        UserInfo::SaveUser();
    }
    workMax = vipWorkMax + 1;
    FireWorkChange();
    CreateWorkCount(seconds);
    if (MainForm) MainForm->SetWorkAdd();
}

// A bought slot is granted also while a temporary one runs: it takes that
// slot's place, and the temporary countdown stops.
void GameManager::AddOneWorkAll() {
    // Left running, the countdown's DoneAction would set workMax back and take the bought slot
    // away.
    if (workCountId != 0) {
        if (links.countManager) links.countManager->RemoveCount(workCountId);
        workCountId = 0;
    }
    UserData& user = UserInfo::CurUser();
    const std::int64_t end = Now() + PermanentWorkMs;
    if (end > user.WorkTime) {
        user.WorkTime = end;
        UserInfo::SaveUser();
    }
    workMax = vipWorkMax + 1;
    FireWorkChange();
    if (MainForm) MainForm->SetWorkAdd();
}

void GameManager::CreateWorkCount(int seconds) {
    if (!links.countManager) return;
    if (workCountId != 0) links.countManager->RemoveCount(workCountId);
    CountDown* countDown = links.countManager->CreateCount(seconds);
    workCountId = countDown->Id();
    countDown->DoneAction = [this] {
        workCountId = 0;
        // Reads vipWorkMax when the time is up, so a subscription gained meanwhile keeps its
        // larger base.
        workMax = vipWorkMax;
        FireWorkChange();
        if (MainForm) MainForm->SetWorkAdd();
    };
}

void GameManager::InitWorkMax() {
    const std::int64_t left = UserInfo::CurUser().WorkTime - Now();
    // Over 10 days left opens the slot without a countdown. 90,500 ms left gives a 90 s countdown,
    // and one second or less leaves workMax as it is.
    if (left > PermanentWorkLimitMs) {
        workMax = vipWorkMax + 1;
    } else if (left > 1000) {
        CreateWorkCount(static_cast<int>(left / 1000));
        workMax = vipWorkMax + 1;
    }
}

void GameManager::OpenAddWorkForm() {
    if (!CanShowWorkAdd()) return;
    // Counted before the test: calls 1 to 3 open a form, the fourth returns. Calls refused above
    // do not count.
    if (++showAddWorkNum > MaxAddWorkOffers) return;
    // Only the first offer can be the subscription; if its conditions fail then, later calls show
    // the slot form.
    const bool offerSubscription = showAddWorkNum == 1 && !vip && UserInfo::CurMapInfo().UnlockTile >= 5;
    OpenForm(offerSubscription ? UIFormId::SubForm : UIFormId::AddWorkForm);
}

}  // namespace Mossvale
