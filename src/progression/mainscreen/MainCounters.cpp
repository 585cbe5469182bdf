/*
 * Copies the current user's amounts and the wallet's limits into the bound texts and the
 * experience fill. The setters read the state afresh when called and skip parts that were not
 * found, so the caller has to call them again after a change. Only the energy countdown pushes its
 * own updates: SetEnergyCount registers an action under this object as key, and StopEnergyCount
 * removes it. The bars can be hidden together and then revealed one at a time by index.
 */
#include "progression/mainscreen/MainCounters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/CountDown.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserData.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "progression/mainscreen/MainFormParts.h"
#include "progression/mainscreen/MainScreenLinks.h"
#include "tov/platform/TimeUtility.h"

namespace Mossvale {

namespace {

void Write(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(Engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void MainCounters::ShowAll() {
    SetGold();
    SetDiamond();
    SetLevel();
    SetEnergy();
    SetEnergyCount();
    SetWork();
    SetWorkAdd();
}

void MainCounters::SetGold() { Write(parts.GoldText, std::to_string(UserInfo::CurUser().Gold)); }

void MainCounters::SetDiamond() { Write(parts.DiamondText, std::to_string(UserInfo::CurUser().Diamond)); }

void MainCounters::SetLevel() {
    const UserData& user = UserInfo::CurUser();
    Write(parts.LevelText, std::to_string(user.Level));
    const GameManager* wallet = MainScreenLinks::Wallet();
    const int need = wallet ? wallet->MaxExp() : 0;
    // The cast keeps the division from being an integer one: 30 of 120 gives 0.25. Without a
    // wallet, need is 0 and the bar stays empty instead of dividing by zero.
    if (parts.LevelImage) parts.LevelImage->SetFillAmount(need > 0 ? static_cast<float>(user.Exp) / need : 0);
}

void MainCounters::SetEnergy() {
    const GameManager* wallet = MainScreenLinks::Wallet();
    const int cap = wallet ? wallet->EnergeMax() : GameConstant::MaxEnergy;
    Write(parts.EnergyText, std::to_string(UserInfo::CurUser().Energy) + "/" + std::to_string(cap));
}

void MainCounters::SetWork() {
    const GameManager* wallet = MainScreenLinks::Wallet();
    const int free = wallet ? wallet->CurWork() : 0, most = wallet ? wallet->WorkMax() : 0;
    Write(parts.WorkText, std::to_string(free) + "/" + std::to_string(most));
}

void MainCounters::SetWorkAdd() {
    const GameManager* wallet = MainScreenLinks::Wallet();
    const bool offer = wallet && wallet->CanShowWorkAdd();
    Show(parts.WorkAddIcon, offer);
    if (!parts.WorkText) return;
    if (auto* rect = parts.WorkText->GetGameObject().GetComponent<Engine::RectTransform>()) {
        // The position is set as a whole, so the fixed height goes along with the shift: x is -8
        // beside the "+", and 0 without it.
        rect->SetAnchoredPosition({offer ? WorkTextShift : 0, WorkTextY});
    }
}

void MainCounters::SetEnergyCount() {
    // Unhooking first lets this be called repeatedly without registering a second action on the
    // countdown.
    StopEnergyCount();
    const GameManager* wallet = MainScreenLinks::Wallet();
    CountDown* count = wallet ? wallet->EnergyCountDown() : nullptr;
    if (parts.EnergyCountText) parts.EnergyCountText->GetGameObject().SetActive(count != nullptr);
    if (!count || !parts.EnergyCountText) return;
    countText = parts.EnergyCountText;
    // Shows the time left at once, without waiting for the countdown to call the action.
    Write(parts.EnergyCountText, TovFramework::TimeUtility::SecToTime(count->LeftTime()));
    // The countdown may outlive the screen: it reaches the text through a handle.
    count->AddDownAction(this, [text = countText](std::int32_t seconds) {
        if (Engine::Text* live = text.Get()) live->SetText(TovFramework::TimeUtility::SecToTime(seconds));
    });
    countHooked = true;
}

// The flag makes a second call harmless. It is cleared even when the wallet or its countdown is
// already gone, since there is then nothing left to remove from.
void MainCounters::StopEnergyCount() {
    if (!countHooked) return;
    const GameManager* wallet = MainScreenLinks::Wallet();
    if (CountDown* count = wallet ? wallet->EnergyCountDown() : nullptr) count->RemoveDownAction(this);
    countHooked = false;
}

void MainCounters::SetTopBottom(bool enable) {
    for (Engine::GameObject* top : parts.TopObject) Show(top, enable);
    Show(parts.BottomObject, enable);
}

void MainCounters::ShowTop(int index) {
    // An index outside the list is ignored. After SetTopBottom(false), ShowTop(3) brings back the
    // worker bar alone.
    if (index >= 0 && index < static_cast<int>(parts.TopObject.size())) Show(parts.TopObject[static_cast<size_t>(index)], true);
}

// The text must not be null, because it becomes a std::string. The next SetWork overwrites it.
void MainCounters::SetWorkText(const char* text) { Write(parts.WorkText, text); }

}  // namespace Mossvale
