/*
 * Picks a cloud's sprite from the explore manager, or the first board cloud sprite when there is
 * no manager, then tints it by state. OnInit must have fetched the manager before SetShow runs.
 */
#include "explore/entities/CloudExploreEntity.h"

#include "board/grid/IslandView.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ExploreManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void CloudExploreEntity::OnInit(const std::any& userData) {
    CloudEntity::OnInit(userData);
    manager = Mossvale::Explore;
}

void CloudExploreEntity::SetShow() {
    if (spriteRenderer) {
        spriteRenderer->SetSprite(manager ? manager->RandomCloud() : std::string(IslandView::CloudSprites[0]));
    }
    // States other than these two get no tint here.
    if (cloudData->State() == CloudData::NextArea) Tou();
    else if (cloudData->State() == CloudData::LandForSale) Purple();
}

}  // namespace Mossvale
