#include "store/shop/ShopTab.h"

#include "engine/core/GameObject.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "services/EventSDKController.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void ShopTab::Awake() {
    Bind();
    UITab::Awake();
}

void ShopTab::Bind() {
    if (bound) return;
    bound = true;
    SelectObject = GetGameObject().Find("SelectObject");
    UnSelectObject = GetGameObject().Find("UnSelectObject");
    TipObect = GetGameObject().Find("TipObect");
}

void ShopTab::Selected(bool enable) {
    Bind();
    if (enable) {
        ISoundExtension().PlayUISound(SoundID::UI_Tab);
        if (auto* analytics = Mossvale::EventSDKController) analytics->PageShow(Index + PageOffset);
    }
    if (SelectObject) SelectObject->SetActive(enable);
    if (UnSelectObject) UnSelectObject->SetActive(!enable);
}

void ShopTab::SetTip(bool enable) {
    Bind();
    if (TipObect) TipObect->SetActive(enable);
}

bool ShopTab::TipShown() const { return TipObect && TipObect->ActiveSelf(); }
bool ShopTab::IsSelected() const { return SelectObject && SelectObject->ActiveSelf(); }

}  // namespace Mossvale
