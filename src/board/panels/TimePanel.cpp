/*
 * Turns frame time into whole-second ticks that lower a remaining time and rewrite its text. Show
 * sets the time and unlocks text writing; Update then gathers frame time and runs CountTime for
 * each full second.
 */
#include "board/panels/TimePanel.h"

#include <algorithm>

#include "board/panels/WuiParts.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void TimePanel::Awake() { TimeText = WuiParts::Get<Engine::Text>(GetGameObject(), "TimeText"); }

void TimePanel::Show(int value) {
    isInit = true;
    time = value;
    SetCount(time);
}

void TimePanel::SetCount(std::int32_t num) {
    if (isInit && TimeText) TimeText->SetText(TovFramework::TimeUtility::SecToHour(num));
}

void TimePanel::CountTime() {
    time = std::max(0, time - 1);
    SetCount(time);
}

// The first tick comes a whole second after the panel shows.
void TimePanel::OnEnable() { sinceTick = 0; }

void TimePanel::Update() {
    sinceTick += GetWorld().GetTime().DeltaTime();
    // A long frame pays for all its seconds: 2.3 gathered runs two ticks and keeps 0.3 for the
    // next frame.
    while (sinceTick >= 1.0f) {
        sinceTick -= 1.0f;
        CountTime();
    }
}

std::string TimePanel::TimeShown() const { return TimeText ? TimeText->GetText() : std::string(); }

}  // namespace Mossvale
