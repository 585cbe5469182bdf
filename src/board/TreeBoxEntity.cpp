/*
 * Runs a tree piece: snow on the snowy kind, and a tap that offers removal. OnShow asks for the
 * snow asset, which may arrive later, and OnHide takes the snow away. Click opens the remove
 * panel, and RemoveAction carries out the sale.
 */
#include "board/TreeBoxEntity.h"

#include "board/MapManager.h"
#include "board/PieceSale.h"
#include "engine/GameObject.h"
#include "engine/Liveness.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "frame/DRBox.h"
#include "frame/GameConstant.h"
#include "frame/SoundID.h"
#include "tov/Game.h"
#include "tov/LoadedAsset.h"
#include "tov/ResourceManager.h"

namespace Mossvale {

void TreeBoxEntity::OnShow(const std::any& userData) {
    // Counted on show and on hide, so a late asset can be told from a current one: asked for at 1,
    // it is dropped once a hide makes the count 2, and also after the next show makes it 3.
    ++shows;
    BoxEntity::OnShow(userData);
    if (boxData && boxData->Table().RewardExp() == SnowyTree) ShowSnow();
}

void TreeBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    ++shows;
    BoxEntity::OnHide(isShutdown, userData);
    // Entity objects can be shown again, and the next tree on this one may not be snowy.
    if (snowObj) GetWorld().Destroy(snowObj);
    snowObj = nullptr;
}

void TreeBoxEntity::ShowSnow() {
    auto* resources = TovFramework::Game::Resource;
    if (!resources || snowObj) return;
    TovFramework::LoadAssetCallbacks callbacks;
    callbacks.success = [self = Engine::WeakRef<TreeBoxEntity>(this), show = shows](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        TreeBoxEntity* tree = self.Get();
        const Engine::ObjectTemplate* snow = asset ? asset->Template() : nullptr;
        // Rejects a tree that is gone, hidden or shown anew, a second snow object, and an asset
        // that is no template.
        if (!tree || tree->shows != show || tree->snowObj || !snow) return;
        tree->snowObj = snow->Instantiate(tree->GetWorld(), &tree->GetGameObject());
        tree->snowObj->GetTransform().SetLocalPosition({});
    };
    // A failed load leaves the tree without snow and is otherwise ignored.
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs("Snow"), TovFramework::AssetType::Template,
                         GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void TreeBoxEntity::Click() {
    BoxEntity::Click();
    // A locked tree, or one with no data or board, gets no sound, punch or panel.
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    PunchScale();
    board->Wui().ShowRemovePanel(*this);
}

void TreeBoxEntity::RemoveAction() {
    if (board) PieceSale::Sell(*this, *board);
}

}  // namespace Mossvale
