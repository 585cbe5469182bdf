#include "board/pieces/KeyBoxEntity.h"

#include <cstdint>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/pieces/AnimalBoxEntity.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PieceRules.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "engine/render/Tweens.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 GlowOffset{0, 0, -0.009f};

}  // namespace

bool KeyBoxEntity::IsMax() const { return boxData && boxData->Level() == PieceRules::KeyMaxLevel(boxData->Index()); }

void KeyBoxEntity::OnShow(const std::any& userData) {
    flying = false;
    BoxEntity::OnShow(userData);
    if (!IsMax()) return;
    ShowMaxEffect();
    if (board && !board->Guide().IsGuide() && boxData->NewAdd()) {
        UIExtension::OpenArrowTip(ArrowLinks{board, board, nullptr, nullptr}, BoxId(), NewArrowSeconds);
    }
}

void KeyBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                              const std::any& userData) {
    BoxEntity::OnAttached(child, parentTransform, userData);
    keyEffect.Attached(child);
}

void KeyBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    BoxEntity::OnDetached(child, userData);
    keyEffect.Detached(child);
}

void KeyBoxEntity::ShowMaxEffect() {
    auto data = std::make_shared<EffectMaxKeyData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMaxKey, Id());
    data->SetPosition(GlowOffset);
    keyEffect.Show(Id(), std::move(data), [](auto& entities, auto glow) { EntityExtension::ShowEffectMaxKey(entities, std::move(glow)); });
}

void KeyBoxEntity::RemoveMaxEffect() {
    keyEffect.Hide();
}

void KeyBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board || flying) return;
    board->Sound().PlaySound(SoundID::TileClick);
    if (IsMax()) {
        FlyToAnimal();
        return;
    }
    PunchScale();
    board->UI().OpenUIForm(static_cast<int>(UIFormId::TipMergeForm), static_cast<std::int32_t>(BoxId()));
}

// A top key flies to its island's animal with the camera, frees it there
// and takes every key of the island away; an animal not on the board or
// still under its cloud leaves the key where it is.
void KeyBoxEntity::FlyToAnimal() {
    auto* animal = dynamic_cast<AnimalBoxEntity*>(board->GetAnimalEntity(boxData->Index() * 1000 + AnimalPiece));
    if (!animal || !animal->Data() || animal->Data()->Cloud()) return;
    RemoveMaxEffect();
    RemoveArrowPanel();
    flying = true;
    const Engine::Vec3 to = board->GetPos(animal->Row(), animal->Col());
    const Engine::Vec3 from = GetTransform().Position();
    const float seconds = Engine::Vec3::Distance(from, to) / FlySpeed;
    board->CameraMoveTo(to, seconds);
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Move(GetTransform(), to, seconds)->OnComplete([this, island = boxData->Index()] { Arrive(island); });
}

// The freed animal, its first order and the keys taken away reach the disk
// with the board, in one write.
void KeyBoxEntity::Arrive(int island) {
    flying = false;
    MapManager& map = *board;  // this key goes with the others: nothing of it is used after
    map.SaveWithBoard([&] {
        if (auto* animal = dynamic_cast<AnimalBoxEntity*>(map.GetAnimalEntity(island * 1000 + AnimalPiece))) {
            animal->UnlockAnim();
        }
        map.RemoveSameKey(this);
    });
}

void KeyBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
