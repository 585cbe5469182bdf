/*
 * Switches the tab's child objects between their looks; a child that is not found is simply
 * skipped.
 */
#include "frame/kits/LookTab.h"

#include "engine/core/GameObject.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"

namespace Mossvale {

void LookTab::Awake() {
    Bind();
    UITab::Awake();
}

void LookTab::Bind() {
    // Selected and SetDot also bind, so they work before Awake; the flag keeps the search to a
    // single run even when children are missing.
    if (bound) return;
    bound = true;
    SelectObject = GetGameObject().Find("SelectObject");
    UnSelectObject = GetGameObject().Find("UnSelectObject");
    TipObect = GetGameObject().Find("TipObect");
}

void LookTab::Selected(bool on) {
    Bind();
    // Deselecting is silent, so changing tabs sounds once.
    if (on) ISoundExtension().PlayUISound(SoundID::UI_Tab);
    if (SelectObject) SelectObject->SetActive(on);
    if (UnSelectObject) UnSelectObject->SetActive(!on);
}

void LookTab::SetDot(bool show) {
    Bind();
    if (TipObect) TipObect->SetActive(show);
}

bool LookTab::TipShown() const { return TipObect && TipObect->ActiveSelf(); }
bool LookTab::IsSelected() const { return SelectObject && SelectObject->ActiveSelf(); }

}  // namespace Mossvale
