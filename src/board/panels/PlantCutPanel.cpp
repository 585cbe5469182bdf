/*
 * Shows one of two buttons, build or remove, along with the work's time. The energy passed to Show
 * decides which, and both buttons end in the same inherited click. The getters read back what the
 * texts hold, or an empty string where a text is missing.
 */
#include "board/panels/PlantCutPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

std::string Shown(const Engine::Text* text) { return text ? text->GetText() : std::string(); }

}  // namespace

void PlantCutPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    TimeText = WuiParts::Get<Engine::Text>(root, "TimeText");
    CutText = WuiParts::Get<Engine::Text>(root, "CutObject/CutText");
    RemoveText = WuiParts::Get<Engine::Text>(root, "RemoveObject/RemoveText");
    EnergyText = WuiParts::Get<Engine::Text>(root, "RemoveObject/EnergyText");
    CutObject = root.Find("CutObject");
    RemoveObject = root.Find("RemoveObject");
    WuiParts::OnClick(root, "CutObject", [this] { CutBtnClick(); });
    // CutAction isn't told which button was pressed, so it has to fit the state that Show last
    // chose.
    WuiParts::OnClick(root, "RemoveObject", [this] { CutBtnClick(); });
}

void PlantCutPanel::Show(int time, int energy) {
    if (TimeText) TimeText->SetText(TovFramework::TimeUtility::SecToTime(time));
    // Energy 0 or less means build; energy 5 shows the remove button with "5".
    const bool build = energy <= 0;
    if (RemoveObject) RemoveObject->SetActive(!build);
    if (CutObject) CutObject->SetActive(build);
    if (build) {
        if (CutText) CutText->SetText(WuiParts::Localised("Build"));
        // The remove texts keep their values from an earlier Show under the hidden object, so
        // check RemoveShown before relying on RemoveLabel or EnergyShown.
        return;
    }
    if (RemoveText) RemoveText->SetText(WuiParts::Localised("Remove"));
    if (EnergyText) EnergyText->SetText(std::to_string(energy));
}

bool PlantCutPanel::BuildShown() const { return CutObject && CutObject->ActiveSelf(); }

bool PlantCutPanel::RemoveShown() const { return RemoveObject && RemoveObject->ActiveSelf(); }

std::string PlantCutPanel::TimeShown() const { return Shown(TimeText); }

std::string PlantCutPanel::CutShown() const { return Shown(CutText); }

std::string PlantCutPanel::RemoveLabel() const { return Shown(RemoveText); }

std::string PlantCutPanel::EnergyShown() const { return Shown(EnergyText); }

}  // namespace Mossvale
