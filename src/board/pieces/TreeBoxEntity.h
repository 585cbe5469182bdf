// A tree: it stands where the island put it and, tapped, offers itself for
// sale for its row's price; a snowy tree wears falling snow. It neither
// gathers nor shows the gather effect.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"

namespace Engine {
class GameObject;
}

namespace Mossvale {

class TreeBoxEntity : public BoxEntity {
public:
    // The row's RewardExp of a snowy tree.
    static constexpr int SnowyTree = 18;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Click() override;
    void LongPressStart() override {}
    void RemoveAction() override;

    // The snow over a snowy tree, once its template has loaded.
    Engine::GameObject* SnowObj() const { return snowObj; }

private:
    // Loads "Snow"; a failed load leaves the tree bare.
    void ShowSnow();

    Engine::GameObject* snowObj = nullptr;
    int shows = 0;  // tells snow that arrives late which show asked for it
};

}  // namespace Mossvale
