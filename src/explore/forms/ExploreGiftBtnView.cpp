/*
 * Toggles the gift button's object and re-sorts the particle systems under it whenever a depth
 * arrives.
 */
#include "explore/forms/ExploreGiftBtnView.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Mossvale {

void ExploreGiftBtnView::Show(int layer) {
    GetGameObject().SetActive(true);
    // At 0 or below the button still appears, with its effects' sorting left untouched.
    if (layer > 0) ChangeDepth(layer);
}

void ExploreGiftBtnView::Hide() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void ExploreGiftBtnView::ChangeDepth(int layer) {
    Engine::ParticleSystem::SortAllBelow(GetGameObject(), layer + 1);
}

}  // namespace Mossvale
