/*
 * Decides which feature buttons show, from the player's level, the number of open areas and the
 * states kept by the lucky, suger and wallet managers. The setters compute their condition anew
 * and either toggle a plain object or call Show and Hide on a button's view, so they can be
 * repeated after any change. Red dots are passed on to MainTips. Lock looks swap between a grey
 * material and the ones saved at binding, which must therefore come first. The icon animations
 * loop without end until they are stopped explicitly.
 */
#include "progression/mainscreen/MainGates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "progression/ArrowTipArgs.h"
#include "progression/mainscreen/MainFormParts.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "progression/mainscreen/MainScreenViews.h"
#include "progression/mainscreen/MainTips.h"
#include "progression/tasks/TaskForms.h"
#include "services/IAPController.h"
#include "store/ILuckyManager.h"
#include "store/ISugerManager.h"

namespace Mossvale {

namespace {

void Show(Engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// A missing object counts as hidden, so callers need no check of their own.
bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }

constexpr float ShovelPunch = 0.5f, ShovelSeconds = 3;
constexpr int ShovelVibrato = 2;

}  // namespace

// Visible while SignNum is 0 to 14; at 15 the button goes away.
void MainGates::SetSignBtn() { Show(parts.SignBtnObj, UserInfo::CurUser().SignNum < SignDays); }

void MainGates::SetLuckyBtn() {
    // The comparison is strict: three open areas still hide the button, and the fourth shows it.
    const bool show = MainScreenLinks::UnlockTile() > LuckyAreasAbove;
    Show(parts.LuckyBtn, show);
    // Has to follow Show, because LuckyTip starts the swing only on a button that is already
    // active.
    if (show) LuckyTip(MainScreenLinks::Lucky().HasTip());
}

// The dot is updated even while the button is hidden, but the icon is left alone then. Stopping
// before starting keeps repeated events from stacking swings, and with show false it leaves the
// icon upright.
void MainGates::LuckyTip(bool show) {
    tips.SetTip(MainTips::Lucky, show);
    if (!Shown(parts.LuckyBtn)) return;
    StopSwing(parts.LuckyBtnImage);
    if (show) Swing(parts.LuckyBtnImage);
}

void MainGates::SetSubBtn() {
    const GameManager* wallet = MainScreenLinks::Wallet();
    // Without a wallet no product is known. Both products must be known before the button shows,
    // so it can stay hidden even when enough areas are open.
    const auto known = [wallet](size_t index) {
        return wallet && wallet->GetProduct(std::string(IAPController::ProductIds[index])).has_value();
    };
    const bool show = MainScreenLinks::UnlockTile() >= SubAreas && known(6) && known(7);
    if (parts.SubLeaveDay) parts.SubLeaveDay->SetText("");
    Show(parts.SubBtn, show);
    if (show) SetVipTip();
}

void MainGates::SetVipTip() {
    if (!Shown(parts.SubBtn)) return;
    const GameManager* wallet = MainScreenLinks::Wallet();
    tips.SetTip(MainTips::Vip, wallet && wallet->CanGetVipGift());
}

void MainGates::SetGift(int layer) {
    if (!parts.GiftBtnObj) return;
    const int gift = MainScreenLinks::Lucky().GiftId();
    // Only gifts 1 to 7 have a button; any other id, 0 included, hides it.
    if (gift >= 1 && gift <= 7) parts.GiftBtnObj->Show(gift, layer);
    else parts.GiftBtnObj->Hide();
}

void MainGates::ShowActivity(int layer) {
    if (!parts.ActivityBtnObj) return;
    if (MainScreenLinks::Level() >= GameConstant::ActivityLevel[1]) parts.ActivityBtnObj->Show(layer);
    else parts.ActivityBtnObj->Hide();
}

void MainGates::SetSuger(int layer) {
    if (parts.SugerBtnObj) {
        const bool show = MainScreenLinks::UnlockTile() > EventAreasAbove &&
                          MainScreenLinks::Suger().TimeType() != SugerTimeType::Done;
        if (show) parts.SugerBtnObj->Show(layer);
        else parts.SugerBtnObj->Hide();
    }
    // Runs even when the suger button is missing from the template, since the gift has its own
    // view and its own condition.
    SetSugerGift(layer);
}

void MainGates::SetSugerGift(int layer) {
    if (!parts.SugerGiftObj) return;
    if (MainScreenLinks::UnlockTile() > EventAreasAbove && MainScreenLinks::Suger().CanShowGift()) {
        parts.SugerGiftObj->Show(layer);
    } else {
        parts.SugerGiftObj->Hide();
    }
}

void MainGates::SetRemoveAdBtn() { Show(parts.RemoveAdBtn, false); }

// Strictly above 9, so the shovel appears at level 10. The explore button works the same way and
// appears at level 11, while the level gift includes its limit and appears at 8.
void MainGates::SetShovel() { Show(parts.ShovelBtnObj, MainScreenLinks::Level() > ShovelLevelAbove); }

void MainGates::SetWeekBtn() { Show(parts.WeekBtnObj, false); }

void MainGates::SetAddLevelBtn() { Show(parts.AddLevelObj, MainScreenLinks::Lucky().ShowLevelGift()); }

void MainGates::HideCaptions() {
    for (Engine::GameObject* caption : parts.BtnNameTexts) Show(caption, false);
}

void MainGates::SetLevelGift() {
    const bool show = MainScreenLinks::Level() >= LevelGiftLevel;
    Show(parts.LevelGiftObj, show);
    if (show) tips.SetTip(MainTips::LevelGift, MainScreenLinks::Lucky().HasLevelGift());
}

void MainGates::SetExplore() { Show(parts.ExploreBtnObj, MainScreenLinks::Level() > ExploreLevelAbove); }

void MainGates::SetEventObj(int layer) {
    if (!parts.EventBtnObj) return;
    if (MainScreenLinks::UnlockTile() > EventAreasAbove && MainScreenLinks::Suger().EventTime() != SugerTimeType::Done) {
        parts.EventBtnObj->Show(layer);
    } else {
        parts.EventBtnObj->Hide();
    }
}

void MainGates::SetTwoGift() {
    const bool show = MainScreenLinks::Lucky().CanShowTwoGift();
    Show(parts.TwoGiftObj, show);
    if (show) tips.SetTip(MainTips::TwoGift, MainScreenLinks::Lucky().HasFreeTwoGift());
}

void MainGates::HideRank() { Show(parts.RankBtnObj, false); }

void MainGates::InitLockState() {
    const int level = MainScreenLinks::Level();
    // Feature i opens at level 3 + i. At level 4 the collection (3) and the shop (4) are open,
    // while daily tasks (5) and badges (6) are grey.
    for (int i = 0; i < MainFormParts::LockCount; ++i) SetLook(i, Locked(i, level));
}

// The item indexes the arrays unchecked, so callers must pass 0 to LockCount - 1. InitLockState
// does so by its loop, UnlockItems by its range test.
void MainGates::SetLook(int item, bool locked) {
    const auto at = static_cast<size_t>(item);
    const Engine::Material grey = TaskForms::GreyMaterial();
    if (Engine::Image* icon = parts.LockItems[at]) icon->SetMaterial(locked ? grey : parts.ItemMats[at]);
    if (Engine::Image* bg = parts.LockBgs[at]) bg->SetMaterial(locked ? grey : parts.BgMats[at]);
    Show(parts.LockTips[at], !locked);
    // Item 1 is the shop, which also governs the "+" signs on the gold and diamond bars.
    if (item == 1) {
        for (Engine::GameObject* shop : parts.LockShops) Show(shop, !locked);
    }
}

// Does not look at the level: the caller decides when the feature opens. An index out of range
// does nothing, and a missing button still gets its normal look but no arrow.
void MainGates::UnlockItems(int index) {
    if (index < 0 || index >= MainFormParts::LockCount) return;
    SetLook(index, false);
    // Must keep the order of the lock paths, or the arrow would point at another feature's button
    // than the one just unlocked.
    Engine::Transform* const buttons[] = {parts.ObjectBtn, parts.ShopBtn, parts.DailyBtn, parts.RewardBtn};
    const Engine::Transform* button = buttons[index];
    if (!button) return;
    MainScreenLinks::Open(static_cast<int>(UIFormId::ArrowTipForm), ArrowTipArgs::Create(button->Position(), false, true));
}

void MainGates::SetSubAnim() {
    StopSwing(parts.SubBtnImage);
    Swing(parts.SubBtnImage);
}

void MainGates::SetRemoveAdAnim() {
    StopSwing(parts.RemoveAdBtnImage);
    Swing(parts.RemoveAdBtnImage);
}

// Covers the four icons that this class animates. The loops have no end of their own, so they run
// until this or a single stop is called.
void MainGates::KillSwings() {
    StopSwing(parts.LuckyBtnImage);
    StopSwing(parts.SubBtnImage);
    StopSwing(parts.RemoveAdBtnImage);
    ShovelPulse(false);
}

void MainGates::ShovelPulse(bool out) {
    Engine::Transform* image = parts.ShovelImage;
    if (!image) return;
    // The old pulse is killed before the scale is reset, as it may have stopped midway and would
    // leave the icon at an odd size. The new punch then starts from 1, and with out false the icon
    // simply rests there.
    Engine::Tweens::Kill(*image);
    image->SetLocalScale({1, 1, 1});
    if (out) {
        Engine::Tweens::PunchScale(*image, {ShovelPunch, ShovelPunch, ShovelPunch}, ShovelSeconds, ShovelVibrato, 1)
            ->SetLoops(-1);
    }
}

// A loop count of -1 repeats the four-second punch forever. Callers stop the icon first, so that
// one swing runs at a time and starts from upright.
void MainGates::Swing(Engine::Transform* image) {
    if (image) Engine::Tweens::PunchRotation(*image, SwingDegrees, SwingSeconds, SwingVibrato, 1)->SetLoops(-1);
}

void MainGates::StopSwing(Engine::Transform* image) {
    if (!image) return;
    Engine::Tweens::Kill(*image);
    // Killing a swing leaves the icon at whatever angle it had reached, so it is turned back by
    // hand.
    image->SetLocalRotation(0);
}

}  // namespace Mossvale
