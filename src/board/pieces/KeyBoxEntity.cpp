#include "board/pieces/KeyBoxEntity.h"

#include <cstdint>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/PieceRules.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 GlowOffset{0, 0, -0.009f};

}  // namespace

bool KeyBoxEntity::IsMax() const { return boxData && boxData->Level() == PieceRules::KeyMaxLevel(boxData->Index()); }

void KeyBoxEntity::OnShow(const std::any& userData) {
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

// A top key frees its island's animal, which cannot be freed yet, so the
// key stays where it is rather than flying off and taking its like along.
void KeyBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    if (IsMax()) return;
    PunchScale();
    board->UI().OpenUIForm(static_cast<int>(UIFormId::TipMergeForm), static_cast<std::int32_t>(BoxId()));
}

void KeyBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
