/*
 * Drives the first skeleton animation found under the form: OnInit looks it up, OnOpen plays "1"
 * and CloseCloud plays "3".
 */
#include "frame/startup/LoadForm.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"

namespace Mossvale {

void LoadForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    openFade = false;
    std::vector<Engine::SkeletonAnimation*> found;
    GetGameObject().GetComponentsInChildren(found);
    // With no animation among the children this stays null, and OnOpen and CloseCloud then skip
    // their playback.
    armatureComponent = found.empty() ? nullptr : found.front();
}

void LoadForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    if (!armatureComponent) return;
    armatureComponent->SetSortingOrder(Depth());
    armatureComponent->SetAnimation("1", false);
}

void LoadForm::CloseCloud() {
    if (armatureComponent) armatureComponent->SetAnimation("3", false);
}

}  // namespace Mossvale
