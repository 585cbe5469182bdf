/*
 * Puts the head picture that the board supplies for an animal on its marker.
 */
#include "board/panels/LocationPanel.h"

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"

namespace Mossvale {

void LocationPanel::Awake() { AnimalImage = WuiParts::Get<Engine::Image>(GetGameObject(), "AnimalImage"); }

void LocationPanel::Init(int i, const MapManager& board) {
    // For animal 3 the id is 3 * 1000 + 101 = 3101.
    if (AnimalImage) AnimalImage->SetSprite(board.GetPicHeadSprite(i * 1000 + 101));
}

std::string LocationPanel::ImageShown() const { return AnimalImage ? AnimalImage->Sprite() : std::string(); }

}  // namespace Mossvale
