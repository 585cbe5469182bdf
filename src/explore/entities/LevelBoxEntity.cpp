/*
 * Ties a box's entity to its data and to the things it wears. OnShow binds the data, then sets
 * picture and outline, and starts the glide if the box arrives moving; MoveEnd turns it into a
 * resting box. The highlight and glow are separate entities, tracked as they attach and detach,
 * while the sell panel comes from the board's UI through a callback. A sale removes the box,
 * stores the map and then pays.
 */
#include "explore/entities/LevelBoxEntity.h"

#include "board/panels/IWuiManager.h"
#include "board/panels/RemovePanel.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/MoneyPayout.h"
#include "board/pieces/MoveEntity.h"
#include "board/pieces/PieceSale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"
#include "explore/ExploreManager.h"
#include "explore/LevelTile.h"
#include "frame/kits/EntityExtension.h"
#include "frame/player/SaveBatch.h"

namespace Mossvale {

void LevelBoxEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    pCollider2D = GetGameObject().GetComponent<Engine::PolygonCollider2D>();
}

void LevelBoxEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    sellPanel = nullptr;
    data = dynamic_cast<LevelBoxData*>(m_EntityData.get());
    if (!data) {
        Engine::Log::Error("Explore box entity " + std::to_string(Id()) + " shown without box data; it stays blank.");
        return;
    }
    // Needs the data check above, since the sprite setters read the data without testing it.
    SetSprite();
    if (pCollider2D) {
        pCollider2D->SetEnabled(true);
        const auto* points = manager ? manager->GetPoints(data->BoxId()) : nullptr;
        // A box without known points gets an empty outline, clearing any left from an earlier
        // show.
        pCollider2D->SetPoints(points ? *points : std::vector<Engine::Vec2>{});
    }
    if (data->ShowType == BoxShowType::Move) MoveTo(data->MoveToPos);
}

void LevelBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    MapEntity::OnHide(isShutdown, userData);
    // The glide's callback holds a plain pointer to this box, so the tween must not outlive the
    // show.
    Engine::Tweens::Kill(GetTransform());
    HideSellForm();
}

void LevelBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                                const std::any& userData) {
    MapEntity::OnAttached(child, parentTransform, userData);
    if (auto* highlight = dynamic_cast<MoveEntity*>(&child)) moveBg = highlight;
    gatherEntity.Attached(child);
}

void LevelBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    MapEntity::OnDetached(child, userData);
    // Compared by address, so another child's detaching leaves the highlight alone.
    if (&child == moveBg) moveBg = nullptr;
    gatherEntity.Detached(child);
}

std::shared_ptr<LevelBoxData> LevelBoxEntity::SharedData() const {
    // The cast needs no check of its own: data is set only when the same record passed the dynamic
    // cast in OnShow.
    return data ? std::static_pointer_cast<LevelBoxData>(m_EntityData) : nullptr;
}

void LevelBoxEntity::SetSprite() { SetLevelSprite(spriteRenderer, data->Image()); }

void LevelBoxEntity::SetMainSprite() {
    if (spriteRenderer) spriteRenderer->SetSprite(manager ? manager->MainSprite(data->Image()) : data->Image());
}

void LevelBoxEntity::MoveTo(Engine::Vec3 pos) {
    // A new target replaces a glide in progress, so two tweens never pull at one box.
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Move(GetTransform(), pos, MoveSeconds)->OnComplete([this] { MoveEnd(); });
}

void LevelBoxEntity::MoveToTile(const LevelTile& tile) { MoveTo(tile.Pos); }

void LevelBoxEntity::MoveEnd() {
    // Every glide ends here, but only an arriving box is still marked as moving. The mark is
    // cleared first, so later glides show no ring.
    if (!data || data->ShowType != BoxShowType::Move) return;
    data->ShowType = BoxShowType::Normal;
    auto* entities = manager ? manager->Entities() : nullptr;
    if (!entities) return;
    EntityExtension::ShowAperture(
        *entities, std::make_shared<ApertureData>(EntityExtension::GenerateSerialId(), EntityTypeId::Aperture, Id()));
}

void LevelBoxEntity::LongPressStart() {
    auto data = std::make_shared<EffectGatherData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectGather, Id());
    data->SetPosition(GatherOffset);
    // The glow is attached to this box by its id, which makes its position an offset from the box.
    gatherEntity.Show(Id(), std::move(data), [](TovFramework::EntityManager& entities, auto glow) {
        EntityExtension::ShowEffectGather(entities, std::move(glow));
    });
}

void LevelBoxEntity::LongPressCancel() { HideGatherEffect(); }

void LevelBoxEntity::HideGatherEffect() { gatherEntity.Hide(); }

void LevelBoxEntity::ShowCan(bool can) {
    if (!moveBg) return;
    if (can) moveBg->ShowCan();
    else moveBg->ShowNot();
}

void LevelBoxEntity::HideMoveBg() {
    auto* entities = manager ? manager->Entities() : nullptr;
    // The pointer is not cleared here; OnDetached does that when the highlight leaves.
    if (moveBg && entities) entities->HideEntity(moveBg->Id());
}

void LevelBoxEntity::ShowSellForm() {
    sellPanel = nullptr;
    if (!manager || !data) return;
    // The panel is handed over through a callback, so the box is held weakly and checked again
    // before use.
    manager->Wui().ShowSellPanel(*this, [self = Engine::WeakRef<LevelBoxEntity>(this)](RemovePanel& panel) {
        LevelBoxEntity* box = self.Get();
        if (!box || !box->data) return;
        box->sellPanel = &panel;
        panel.SetPos(box->GetTransform().Position(), SellTop);
        panel.Show(box->data->RemovePrice());
        // The button can be pressed long after this call, so it too holds the box weakly.
        panel.CutAction = [self] {
            if (LevelBoxEntity* seller = self.Get()) seller->Sell();
        };
    });
}

void LevelBoxEntity::HideSellForm() {
    if (sellPanel && manager) manager->Wui().HideSellPanel(*this);
    sellPanel = nullptr;
}

// The map is stored before the wallet writes the settings file, and both
// reach it in one write: a kill at any moment neither keeps the box nor
// pays it twice.
void LevelBoxEntity::Sell() {
    // Closed first, so the panel goes even when the sale then stops for want of a wallet.
    HideSellForm();
    if (!manager || !data) return;
    GameManager* wallet = manager->Wallet();
    if (!wallet) {
        Engine::Log::Warning("Explore box " + std::to_string(BoxId()) + " offered for sale with no wallet to pay into; it stays.");
        return;
    }
    // Price, position and manager are taken before the removal, so the later steps read no member
    // of a box already off the map.
    const int price = data->RemovePrice();
    const Engine::Vec3 from = GetTransform().Position();
    ExploreManager& explore = *manager;
    SaveBatch together;
    explore.RemoveLevelBox(this);
    explore.SaveMapData(false);
    MoneyPayout::Pay(*wallet, RewardType::Gold, price, from, PieceSale::SaleSource);
}

}  // namespace Mossvale
