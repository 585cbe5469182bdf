/*
 * Ties an effect's life to its piece: OnShow attaches it, OnAttachTo places it at the record's
 * offset, and OnUpdate counts its time and hides it. An effect that cannot attach is marked
 * stranded and goes at its next update.
 */
#include "board/pieces/EffectEntity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void EffectEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    time = 0;
    stranded = false;
    // Set before attaching, since OnAttachTo reads the offset from it; a record of another kind
    // gives null.
    data = dynamic_cast<EffectData*>(m_EntityData.get());
    if (!data) {
        Engine::Log::Error("Effect entity " + std::to_string(Id()) + " shown without effect data; it hides.");
        stranded = true;
    } else if (auto* entities = TovFramework::Game::Entity; !entities || !entities->AttachEntity(Id(), data->BoxId())) {
        // The piece went while the effect was loading: a lone effect would
        // stand at the island's origin, so it goes too.
        stranded = true;
    }
    // Keeps a stranded effect out of sight until OnUpdate hides it.
    if (stranded) GetGameObject().SetActive(false);
}

void EffectEntity::OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                              const std::any& userData) {
    Entity::OnAttachTo(parent, parentTransform, userData);
    if (data) GetTransform().SetLocalPosition(data->Position());
}

void EffectEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (stranded) {
        HideSelf();
        return;
    }
    // Effects that stay do not count time either, so ShownSeconds remains 0 for them.
    if (!AutoRemove()) return;
    time += elapseSeconds;
    if (time >= StandTime()) HideSelf();
}

void EffectEntity::HideSelf() {
    if (auto* entities = TovFramework::Game::Entity) entities->HideEntity(Id());
}

}  // namespace Mossvale
