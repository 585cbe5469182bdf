/*
 * Runs a countdown whose caller supplies the start value and the end action. Show arms it, Update
 * passes frame time to Step, and Step lowers the count by whole seconds and repaints through
 * SetCount. The action receives 0 when the time has run out, and the current count when it comes
 * from SpeedBtnClick.
 */
#include "explore/panels/WTimePanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "explore/ExploreMapHelper.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void WTimePanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    TimeText = WuiParts::Get<Engine::Text>(root, "TimeText");
    DiamondText = WuiParts::Get<Engine::Text>(root, "SpeedBtn/DiamondText");
    WuiParts::OnClick(root, "SpeedBtn", [this] { SpeedBtnClick(); });
}

void WTimePanel::Show(int value, std::function<void(int)> call) {
    // Has to be set before SetCount, which returns early on an unarmed panel.
    isInit = true;
    time = value;
    endAction = std::move(call);
    deTime = 0;
    SetCount(value);
}

void WTimePanel::SetCount(int num) {
    if (!isInit) return;
    if (TimeText) TimeText->SetText(TovFramework::TimeUtility::SecToHour(num));
    if (DiamondText) DiamondText->SetText(std::to_string(ExploreMapHelper::Diamond(num)));
}

void WTimePanel::Update() { Step(GetWorld().GetTime().DeltaTime()); }

// The end action closes the panel, so it runs once.
void WTimePanel::Step(float seconds) {
    if (!isInit) return;
    deTime += seconds;
    if (deTime < 1) return;
    // With 2.7 seconds gathered, the count drops by 2 and 0.7 stays for later, so a long frame
    // loses no time.
    const int whole = static_cast<int>(deTime);
    deTime -= static_cast<float>(whole);
    time -= whole;
    if (time >= 0) {
        SetCount(time);
        return;
    }
    // Cleared before the call, so a Show made by the action arms the panel again and is not undone
    // afterwards.
    isInit = false;
    // Calling through a copy keeps the function alive even if the action closes the panel or
    // replaces endAction.
    if (auto end = endAction) end(0);
}

void WTimePanel::SpeedBtnClick() {
    if (auto end = endAction) end(time);
}

std::string WTimePanel::TimeShown() const { return TimeText ? TimeText->GetText() : std::string(); }
std::string WTimePanel::DiamondShown() const { return DiamondText ? DiamondText->GetText() : std::string(); }

}  // namespace Mossvale
