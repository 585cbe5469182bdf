// The area monster standing guard at the edge of the open land. Until its
// fight is built it only stands at its post, its trail and hit effects off.
#pragma once
#include "explore/entities/EnemyData.h"
#include "explore/entities/MapEntity.h"

namespace Engine { class GameObject; }

namespace Mossvale {

class EnemyEntity : public MapEntity {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    EnemyData* Data() const { return data; }

private:
    EnemyData* data = nullptr;
    Engine::GameObject* flyEffect = nullptr;
    Engine::GameObject* attackedEffect = nullptr;
};

}  // namespace Mossvale
