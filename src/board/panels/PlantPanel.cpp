/*
 * Shows a plant's harvest bar, its waiting time and the button that hurries it. Show sets all
 * three, while SetTime rewrites only the time, so a countdown can tick without setting up the bar
 * again. The button runs the inherited click and so the wired CutAction.
 */
#include "board/panels/PlantPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/ui/Text.h"
#include "frame/startup/ProgreeView.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void PlantPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    timeText = WuiParts::Get<Engine::Text>(root, "TimeText");
    progree = WuiParts::Get<ProgreeView>(root, "Progree");
    btnText = WuiParts::Get<Engine::Text>(root, "CutBtn/BtnText");
    WuiParts::OnClick(root, "CutBtn", [this] { CutBtnClick(); });
}

void PlantPanel::Show(int max, int left, int time) {
    if (progree) progree->Init(max, left);
    SetTime(time);
    if (btnText) btnText->SetText(WuiParts::Localised("Harvest now"));
}

void PlantPanel::SetTime(std::int32_t time) {
    if (timeText) timeText->SetText(TovFramework::TimeUtility::SecToHour(time));
}

std::string PlantPanel::TimeShown() const { return timeText ? timeText->GetText() : std::string(); }

std::string PlantPanel::ButtonShown() const { return btnText ? btnText->GetText() : std::string(); }

}  // namespace Mossvale
