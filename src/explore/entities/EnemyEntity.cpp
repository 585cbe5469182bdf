#include "explore/entities/EnemyEntity.h"

#include "engine/core/GameObject.h"

namespace Mossvale {

void EnemyEntity::OnInit(const std::any& userData) {
    MapEntity::OnInit(userData);
    flyEffect = GetGameObject().Find("P_star");
    attackedEffect = GetGameObject().Find("Attacked");
    if (flyEffect) flyEffect->SetActive(false);
    if (attackedEffect) attackedEffect->SetActive(false);
}

void EnemyEntity::OnShow(const std::any& userData) {
    MapEntity::OnShow(userData);
    data = dynamic_cast<EnemyData*>(m_EntityData.get());
}

}  // namespace Mossvale
