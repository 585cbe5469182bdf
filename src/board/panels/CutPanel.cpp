/*
 * Fills the cut panel from the numbers of the next cut. Awake looks up the template's children
 * once and wires the button to the inherited click. Show then writes to whichever parts were
 * found, so a template lacking one still works.
 */
#include "board/panels/CutPanel.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/startup/ProgreeView.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

void CutPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    timeObject = root.Find("TimeObject");
    timeText = WuiParts::Get<Engine::Text>(root, "TimeObject/TimeText");
    progree = WuiParts::Get<ProgreeView>(root, "Progree");
    energyText = WuiParts::Get<Engine::Text>(root, "CutBtn/EnergyText");
    energyImage = WuiParts::Get<Engine::Image>(root, "CutBtn/EnergyImage");
    WuiParts::OnClick(root, "CutBtn", [this] { CutBtnClick(); });
}

// Only the final cut takes time worth showing; the others are a short
// animation, so the panel shrinks to leave the time row out.
void CutPanel::Show(int allNum, int remainNum, int energy, int time, const std::string& image) {
    if (energyImage) energyImage->SetSprite(image);
    // The count includes the cut about to be made, so 1 means the last one; 0 is not treated as
    // final.
    const bool finalCut = remainNum == 1;
    if (timeObject) timeObject->SetActive(finalCut);
    // Before other cuts the old text stays in the hidden row, so TimeText may return an earlier
    // time while TimeShown is false.
    if (finalCut && timeText) timeText->SetText(TovFramework::TimeUtility::SecToTime(time));
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetSizeDelta(finalCut ? FinalCutSize : CutSize);
    }
    if (energyText) energyText->SetText(std::to_string(energy));
    // Kept apart from the text so that EnergyNum answers even without an energy label.
    energyNum = energy;
    if (progree) progree->Init(allNum, remainNum);
}

bool CutPanel::TimeShown() const { return timeObject && timeObject->ActiveSelf(); }

std::string CutPanel::TimeText() const { return timeText ? timeText->GetText() : std::string(); }

std::string CutPanel::EnergyShown() const { return energyText ? energyText->GetText() : std::string(); }

Engine::Vec2 CutPanel::Size() const {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->SizeDelta() : Engine::Vec2{};
}

}  // namespace Mossvale
