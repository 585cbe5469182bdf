#include "board/witch/AttackBoxEntity.h"

#include <algorithm>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PieceSale.h"
#include "board/witch/WitchEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Tweens.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/tables/GameConstant.h"
#include "tov/core/Game.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void AttackBoxEntity::OnShow(const std::any& userData) {
    flying = false;
    ++shows;
    BoxEntity::OnShow(userData);
    if (!boxData) return;
    ShowEffect();
    if (boxData->ShowType() != BoxData::ShowGlide) Jump();
}

void AttackBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    flying = false;
    ++shows;
    BoxEntity::OnHide(isShutdown, userData);
    if (effect) GetWorld().Destroy(effect);
    effect = nullptr;
}

void AttackBoxEntity::ShowEffect() {
    auto* resources = TovFramework::Game::Resource;
    if (!resources || effect) return;
    TovFramework::LoadAssetCallbacks callbacks;
    callbacks.success = [self = Engine::WeakRef<AttackBoxEntity>(this), show = shows](
                            const std::string&, const TovFramework::AssetHandle& asset, float, const std::any&) {
        AttackBoxEntity* ball = self.Get();
        const Engine::ObjectTemplate* glow = asset ? asset->Template() : nullptr;
        if (!ball || ball->shows != show || ball->effect || !glow) return;
        ball->effect = glow->Instantiate(ball->GetWorld(), &ball->GetGameObject());
        ball->effect->GetTransform().SetLocalPosition({});
    };
    callbacks.failure = [](const std::string&, TovFramework::LoadResourceStatus, const std::string&, const std::any&) {};
    resources->LoadAsset(GameConstant::GetPrefabs("Magicball_" + std::to_string(boxData->Level())),
                         TovFramework::AssetType::Template, GameConstant::AssetPriority::Effect, std::move(callbacks));
}

void AttackBoxEntity::MoveEnd() {
    BoxEntity::MoveEnd();
    Jump();
}

void AttackBoxEntity::Jump() {
    Engine::Transform& t = GetTransform();
    Engine::Tweens::LocalMoveY(t, t.LocalPosition().y + JumpHeight, JumpSeconds)->SetLoops(-1, Engine::LoopType::Yoyo);
}

int AttackBoxEntity::Damage() const {
    const auto& table = GameConstant::AttackDamage;
    const int level = std::clamp(boxData->Level(), 1, static_cast<int>(table.size()));
    return table[static_cast<size_t>(level - 1)] * (board ? board->GetAttackAdd() : 100) / 100;
}

void AttackBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board || flying) return;
    board->Sound().PlaySound(SoundID::TileClick);
    // Once every area is open the ball has nothing left to open: it can
    // only be sold. With no witch on the board there is nobody to fly at.
    if (board->UnlockAllTile()) {
        board->Wui().ShowRemovePanel(*this);
        return;
    }
    WitchEntity* witch = board->GetWitchEntity();
    if (!witch) return;
    board->Guide().SetNoShowAttack();
    RemoveArrowPanel();
    const int damage = Damage();
    board->Sound().PlaySound(SoundID::Magic);
    if (auto* entities = TovFramework::Game::Entity; entities && Id() != 0) {
        EntityExtension::ShowEffectTrail(
            *entities, std::make_shared<EffectTrailData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectTrail, Id()));
    }
    const Engine::Vec3 target = witch->GetTransform().Position();
    board->CameraMoveTo(target, FlySeconds);
    flying = true;
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Move(GetTransform(), target, FlySeconds)->OnComplete([this, damage] { Hit(damage); });
}

// The hit on the witch is written with the ball gone from the board.
void AttackBoxEntity::Hit(int damage) {
    flying = false;
    MapManager& map = *board;
    map.SaveWithBoard([&] {
        if (WitchEntity* witch = map.GetWitchEntity()) witch->Attacked(damage);
        map.RemoveBox(this);
    });
}

void AttackBoxEntity::RemoveAction() {
    if (board && !flying) PieceSale::Sell(*this, *board);
}

void AttackBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
