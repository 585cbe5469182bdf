/*
 * Shows what mining an obstacle costs and carries out the tap on its button. Show keeps the
 * obstacle as a weak reference and picks the energy or the free icon. CutBtnClick reads the
 * obstacle and its cost again, then either mines or opens an offer, so the number on the panel
 * takes no part in the payment.
 */
#include "explore/panels/WMinePanel.h"

#include <algorithm>

#include "board/panels/WuiParts.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/entities/ObsEntity.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"

namespace Mossvale {

void WMinePanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    EnergyObj = root.Find("EnergyObj");
    GiftObj = root.Find("GiftObj");
    EnergyText = WuiParts::Get<Engine::Text>(root, "EnergyObj/EnergyText");
    WuiParts::OnClick(root, "CutBtn", [this] { CutBtnClick(); });
}

void WMinePanel::Show(ObsEntity& entity) {
    obsEntity = &entity;
    const int energy = entity.Data() ? entity.Data()->Energy() : 0;
    if (EnergyObj) EnergyObj->SetActive(energy > 0);
    if (GiftObj) GiftObj->SetActive(energy <= 0);
    if (EnergyText) EnergyText->SetText(std::to_string(energy));
}

// A table's negative energy costs nothing rather than paying energy out.
void WMinePanel::CutBtnClick() {
    ObsEntity* obs = obsEntity.Get();
    ExploreManager* explore = obs ? obs->Manager() : nullptr;
    if (!obs || !obs->Data() || !explore || obs->IsMining()) return;
    const int num = obs->Data()->Energy();
    GameManager* wallet = explore->Wallet();
    // The cost is tested first, so free mining needs no wallet; with a positive cost, a missing
    // wallet counts as too little energy.
    if (num <= 0 || (wallet && wallet->EnergyEnough(num, true, false))) {
        obs->PayAndMine(std::max(0, num));
        return;
    }
    // True means the gift window was opened, so the shop is not opened as well.
    if (explore->Shop().ShowEnergyForm()) return;
    explore->UI().OpenUIForm(static_cast<int>(UIFormId::ExploreShopForm), ObsEntity::EnergyTab);
}

std::string WMinePanel::EnergyShown() const { return EnergyText ? EnergyText->GetText() : std::string(); }

bool WMinePanel::FreeShown() const { return GiftObj && GiftObj->ActiveSelf(); }

}  // namespace Mossvale
