// The head of the next animals to free, standing over the area where each
// lives. Its part is the template's child "AnimalImage".
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class MapManager;

class LocationPanel : public Engine::Component {
public:
    // Shows the head of animal `i` (box id i x 1000 + 101) as `board` draws it.
    void Init(int i, const MapManager& board);

    std::string ImageShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* AnimalImage = nullptr;
};

}  // namespace Mossvale
