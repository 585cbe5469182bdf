/*
 * Adds the event's remaining time and a confirmation tip to the shared level list. A go tap stores
 * the chosen level in enterId and either raises the tip or goes straight on; Go then passes that
 * stored id to EnterLevel. The base class runs first in OnInit and OnOpen, so rows and record are
 * ready before the extras.
 */
#include "explore/forms/LevelEventForm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "explore/MapData.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "store/ISugerManager.h"
#include "store/SugerManager.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"
#include "tov/platform/TimeUtility.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void LevelEventForm::OnInit(const std::any& userData) {
    ExploreLevelList::OnInit(userData);
    auto& form = GetGameObject();
    tipObj = form.Find("Panel/TipObj");
    if (auto* text = form.Find("Panel/Bg/RemainTime")) remainTime = text->GetComponent<Engine::Text>();
    // A missing object or button is skipped. The form is captured by reference, which is fine as
    // the lambda is used only within OnInit.
    auto wire = [&form](const char* path, auto action) {
        auto* object = form.Find(path);
        if (auto* button = object ? object->GetComponent<Engine::Button>() : nullptr) button->OnClick().AddListener(action);
    };
    wire("Panel/TipObj/Bg/EnterBtn", [this] { EnterTipClick(); });
    wire("Panel/TipObj/Bg/CloseBtn", [this] { CloseTipClick(); });
}

void LevelEventForm::OnOpen(const std::any& userData) {
    ExploreLevelList::OnOpen(userData);
    if (tipObj) tipObj->SetActive(false);
    // Forgets the choice of an earlier opening; Go ignores 0.
    enterId = 0;
    if (!remainTime) return;
    static const ISugerManager noEvent;
    const ISugerManager* events = Mossvale::SugerManager;
    // Without an event manager the base class supplies the hours.
    const int hours = (events ? *events : noEvent).EventHour();
    const auto* texts = TovFramework::Game::Localization;
    const std::string label = texts ? texts->GetString("Remaining Time:") : "Remaining Time:";
    remainTime->SetText(label + TovFramework::TimeUtility::HourToString(hours));
}

void LevelEventForm::GoClick(ExploreItem& row) {
    const MapData& record = Record();
    enterId = row.ID();
    // With map 5 current and its reward claimed, tapping 6 raises the tip first, while tapping 5
    // enters at once.
    if (record.GotReward == 1 && enterId == record.Id + 1) {
        if (tipObj) tipObj->SetActive(true);
    } else {
        Go();
    }
    Sound().PlayUISound(SoundID::UI_Click);
}

void LevelEventForm::Go() {
    if (enterId <= 0) return;
    EnterLevel(enterId);
}

void LevelEventForm::CloseTipClick() {
    if (tipObj) tipObj->SetActive(false);
}

}  // namespace Mossvale
