/*
 * Collects the row components once, when the form is initialised, and has them draw themselves
 * from the badge record again at each opening. A row's place in the collected list is its badge
 * index, so the order of the rows in the layout decides which badge each one shows.
 */
#include "progression/badges/BadgesForm.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "progression/BadgeManager.h"
#include "progression/badges/BadgeItem.h"
#include "progression/tasks/TaskForms.h"

namespace Mossvale {

void BadgesForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    if (Engine::GameObject* items = root.Find("Panel/Bg/Items")) items->GetComponentsInChildren(badgeItems, true);
    HeadImage = WuiParts::Get<Engine::Image>(root, "Panel/Bg/HeadImage");
    if (badgeItems.size() != BadgeManager::BadgeMax) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' has " + std::to_string(badgeItems.size()) +
                             " badge rows instead of 6; it shows the ones it has.");
    }
    WuiParts::OnClick(root, "Panel/Bg/CloseBtn", [this] { CloseBtnClick(); });
    TaskForms::ShowHead(HeadImage);
}

void BadgesForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Bounded by both counts: a short layout fills the rows it has, and a row past the last badge
    // is left alone, so Init gets no index outside the badge range.
    for (size_t i = 0; i < badgeItems.size() && i < BadgeManager::BadgeMax; ++i) {
        badgeItems[i]->Init(static_cast<int>(i));
    }
}

void BadgesForm::CloseBtnClick() {
    ISoundExtension().PlayUISound(SoundID::UI_Close);
    Close();
}

}  // namespace Mossvale
