// A thrown attack: it flies to the board's witch in a second (the camera
// follows a throw that will beat her) and hits her on arrival.
#pragma once
#include <any>

#include "board/witch/AttackData.h"
#include "frame/kits/Entity.h"

namespace Mossvale {

class MapManager;

class AttackEntity : public Entity {
public:
    static constexpr float FlySeconds = 1;

    // The board whose witch it flies at; without one, or without a witch, it
    // takes itself away at once.
    void SetBoard(MapManager* value) { board = value; }

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Arrive();
    void HideSelf();

    MapManager* board = nullptr;
    AttackData* attackData = nullptr;
};

}  // namespace Mossvale
