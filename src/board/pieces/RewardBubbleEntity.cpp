/*
 * Hangs a bubble on the piece named in its data. OnShow tries to attach it, OnAttachTo then places
 * it, and a failed attempt is remembered in stranded for OnUpdate to clear up.
 */
#include "board/pieces/RewardBubbleEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void RewardBubbleEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast gives null for missing data as well as for data of another kind.
    bubbleData = dynamic_cast<RewardBubbleData*>(m_EntityData.get());
    auto* entities = TovFramework::Game::Entity;
    if (!bubbleData) Engine::Log::Error("Reward bubble " + std::to_string(Id()) + " shown without its data; it goes.");
    // A piece that went while the bubble loaded leaves no bubble standing
    // alone: it goes at its first update.
    stranded = !bubbleData || !entities || !entities->AttachEntity(Id(), bubbleData->BoxId());
    // Hidden from view at once, since the entity itself is only released at the update.
    if (stranded) GetGameObject().SetActive(false);
}

void RewardBubbleEntity::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (!stranded) return;
    // Cleared first, so the hide is asked for only once.
    stranded = false;
    if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
}

void RewardBubbleEntity::OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                                    const std::any& userData) {
    Entity::OnAttachTo(parent, parentTransform, userData);
    // The offset is local to the parent, so the bubble moves along with its piece.
    GetTransform().SetLocalPosition(RewardBubbleData::Offset);
}

}  // namespace Mossvale
