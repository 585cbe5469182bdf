/*
 * Shows a tab's state by switching child objects on and off; the getters read it back from those
 * objects, so a missing child reads as false.
 */
#include "progression/book/ObjectTab.h"

#include "engine/core/GameObject.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"

namespace Mossvale {

void ObjectTab::Awake() {
    Bind();
    UITab::Awake();
}

void ObjectTab::Bind() {
    if (bound) return;
    bound = true;
    SelectObject = GetGameObject().Find("SelectObject");
    UnSelectObject = GetGameObject().Find("UnSelectObject");
    TipObect = GetGameObject().Find("TipObect");
}

void ObjectTab::Selected(bool on) {
    // Bound here as well, since a call before Awake would otherwise find no objects and be lost.
    Bind();
    // Turning a tab off is silent, so a change that turns one off and another on is heard once.
    if (on) ISoundExtension().PlayUISound(SoundID::UI_Tab);
    if (SelectObject) SelectObject->SetActive(on);
    if (UnSelectObject) UnSelectObject->SetActive(!on);
}

void ObjectTab::ShowTip(bool show) {
    Bind();
    if (TipObect) TipObect->SetActive(show);
}

bool ObjectTab::TipShown() const { return TipObect && TipObect->ActiveSelf(); }
bool ObjectTab::IsSelected() const { return SelectObject && SelectObject->ActiveSelf(); }

}  // namespace Mossvale
