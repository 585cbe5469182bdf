/*
 * Turns the seconds left into a clock text and one of three finish-now states. Init resets the
 * panel and then goes through SetCount, which later updates can call alone. SetState touches the
 * child objects only when the state changes.
 */
#include "board/panels/CountPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/tables/GameConstant.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void CountPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    TimeText = WuiParts::Get<Engine::Text>(root, "TimeText");
    FreeText = WuiParts::Get<Engine::Text>(root, "FreeBtnObject/FreeText");
    FreeBtnObject = root.Find("FreeBtnObject");
    AdsObject = root.Find("AdsObject");
    WuiParts::OnClick(root, "FreeBtnObject", [this] { DoneBtnClick(); });
}

void CountPanel::Init(int time) {
    if (AdsObject) AdsObject->SetActive(false);
    if (FreeBtnObject) FreeBtnObject->SetActive(false);
    // With the flags cleared, SetCount below applies its state even if it equals the last one;
    // otherwise SetState would return early and leave both objects hidden.
    isAds = isFree = isDiamond = false;
    SetCount(time);
    if (FreeText) FreeText->SetText(WuiParts::Localised("Free"));
}

void CountPanel::SetCount(int num) {
    if (TimeText) TimeText->SetText(TovFramework::TimeUtility::SecToTime(num));
    // Both bounds belong to the lower state: with 30 s and 30 minutes, 30 is free, 31 and 1800 are
    // adverts, 1801 is diamonds.
    if (num <= GameConstant::AdsTimeMin) {
        SetState(isFree, false, true);
    } else if (num > GameConstant::AdsTimeMax) {
        SetState(isDiamond, false, false);
    } else {
        SetState(isAds, true, false);
    }
}

void CountPanel::SetState(bool& flag, bool ads, bool free) {
    if (flag) return;
    // `flag` refers to one of these three, so it must be set after the clearing.
    isAds = isFree = isDiamond = false;
    flag = true;
    if (AdsObject) AdsObject->SetActive(ads);
    if (FreeBtnObject) FreeBtnObject->SetActive(free);
}

void CountPanel::DoneBtnClick() {
    if (DoneAction) DoneAction();
}

bool CountPanel::FreeShown() const { return FreeBtnObject && FreeBtnObject->ActiveSelf(); }

bool CountPanel::AdsShown() const { return AdsObject && AdsObject->ActiveSelf(); }

std::string CountPanel::TimeShown() const { return TimeText ? TimeText->GetText() : std::string(); }

}  // namespace Mossvale
