/*
 * Shows a tree, hangs a separately loaded snow object on a snowy one and offers the tree for sale
 * on a tap. The counter moves on at every show and hide, which lets a load callback tell whether
 * the show that asked for it is still running. Click only opens the panel; the sale is made in
 * RemoveAction.
 */
#include "board/pieces/TreeBoxEntity.h"

#include "board/grid/MapManager.h"
#include "board/pieces/PieceSale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"

namespace Mossvale {

void TreeBoxEntity::OnShow(const std::any& userData) {
    ++shows;
    BoxEntity::OnShow(userData);
    if (boxData && boxData->Table().RewardExp() == SnowyTree) ShowSnow();
}

void TreeBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    ++shows;
    BoxEntity::OnHide(isShutdown, userData);
    // Clearing the pointer after the destroy matters as well: ShowSnow does nothing while it is
    // set, so the next show would stay without snow.
    if (snowObj) GetWorld().Destroy(snowObj);
    snowObj = nullptr;
}

void TreeBoxEntity::ShowSnow() {
    auto* resources = TovFramework::Game::Resource;
    if (!resources || snowObj) return;
    TovFramework::LoadAssetCallbacks callbacks;
    // The tree may be destroyed, or hidden and shown again, before the load ends. Asked for in
    // show 1, then hidden (2) and shown again (3), the first load finds 3 instead of 1 and drops
    // out, leaving the snow to the newer request.
    callbacks.success = [self = Engine::WeakRef<TreeBoxEntity>(this), show = shows](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        TreeBoxEntity* tree = self.Get();
        const Engine::ObjectTemplate* snow = asset ? asset->Template() : nullptr;
        if (!tree || tree->shows != show || tree->snowObj || !snow) return;
        // Made as a child of the tree's object, so the snow moves along with the tree.
        tree->snowObj = snow->Instantiate(tree->GetWorld(), &tree->GetGameObject());
        tree->snowObj->GetTransform().SetLocalPosition({});
    };
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs("Snow"), TovFramework::AssetType::Template,
                         GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void TreeBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    PunchScale();
    board->Wui().ShowRemovePanel(*this);
}

void TreeBoxEntity::RemoveAction() {
    if (board) PieceSale::Sell(*this, *board);
}

}  // namespace Mossvale
