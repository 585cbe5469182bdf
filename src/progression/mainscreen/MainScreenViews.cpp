/*
 * Shows the offer buttons and fills in their icons and texts. A derived Show first goes through
 * ShowAt, which keeps the depth and activates the object, and then sets what is special to that
 * button. Texts are taken from the activity and event managers at that moment; only the activity
 * button refreshes its own afterwards, from Update.
 */
#include "progression/mainscreen/MainScreenViews.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "store/ISugerManager.h"
#include "activity/IActivityManager.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

// A layer of 0 or less means "no new depth": after ShowAt(20), ShowAt(0) shows the button and
// Layer() stays 20.
void MainButtonView::ShowAt(int layerValue) {
    if (layerValue > 0) layer = layerValue;
    GetGameObject().SetActive(true);
}

void MainButtonView::Hide() { GetGameObject().SetActive(false); }

bool MainButtonView::IsShown() const { return GetGameObject().ActiveSelf(); }

Engine::Text* MainButtonView::TextPart() { return WuiParts::Get<Engine::Text>(GetGameObject(), "Text"); }

void MainButtonView::SetText(const std::string& value) {
    if (Engine::Text* text = TextPart()) text->SetText(value);
}

void GiftBtnView::Show(int id, int layerValue) {
    giftId = id;
    ShowAt(layerValue);
    if (auto* icon = WuiParts::Get<Engine::Image>(GetGameObject(), "Icon")) {
        // Id 1 has a sprite name of its own; other ids are appended, so id 3 gives
        // "UI_icon_BarrierGift_3".
        icon->SetSprite(id == 1 ? "UI_icon_gift" : "UI_icon_BarrierGift_" + std::to_string(id));
    }
}

// ShowAt also activates the object, so without this check a depth change would bring a hidden gift
// button back.
void GiftBtnView::ShowDepth(int layerValue) {
    if (IsShown()) ShowAt(layerValue);
}

void ActivityBtnView::Show(int layerValue) {
    ShowAt(layerValue);
    // The text is drawn at once and the second starts from here, so a reopened button never shows
    // an old time first.
    sinceTick = 0;
    ShowLeft();
}

// An empty text is set when no activity is chosen or its time is used up, which also wipes the
// last time shown.
void ActivityBtnView::ShowLeft() {
    const bool chosen = UserInfo::CurUser().Activity > 0;
    const int left = MainScreenLinks::Activity().LeaveSec();
    SetText(chosen && left > 0 ? TovFramework::TimeUtility::SecToHour(left) : std::string());
}

// Uses unscaled time, so the clock keeps running when game time is slowed or paused. The part
// above one second is dropped, which delays a redraw slightly but adds no error to the text, since
// the time left is read anew.
void ActivityBtnView::Update() {
    sinceTick += GetWorld().GetTime().UnscaledDeltaTime();
    if (sinceTick < 1) return;
    sinceTick = 0;
    ShowLeft();
}

void SugerBtnView::Show(int layerValue) {
    ShowAt(layerValue);
    const bool before = MainScreenLinks::Suger().TimeType() == SugerTimeType::Before;
    SetText(before ? WuiParts::Localised("Coming soon") : std::string());
}

void EventBtnView::Show(int layerValue) {
    ShowAt(layerValue);
    if (layerValue > 0) ChangeDepth(layerValue);
    const ISugerManager& events = MainScreenLinks::Suger();
    const bool before = events.EventTime() == SugerTimeType::Before;
    SetText(before ? WuiParts::Localised("Coming soon") : TovFramework::TimeUtility::HourToString(events.EventHour()));
}

// With layer 20 the effects are sorted from 21. The kept depth is not changed here; only ShowAt
// does that.
void EventBtnView::ChangeDepth(int layerValue) {
    Engine::ParticleSystem::SortAllBelow(GetGameObject(), layerValue + 1);
}

}  // namespace Mossvale
