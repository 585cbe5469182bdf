// A food piece: it breathes where it stands and, tapped, flies into the
// food store and leaves the board; a long press gathers the like pieces.
#pragma once
#include <any>
#include <string>

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

class FoodBoxEntity : public BoxEntity {
public:
    static constexpr float BreathScale = 0.85f;
    static constexpr float BreathSeconds = 1;

    void OnShow(const std::any& userData) override;
    void MoveEnd() override;
    void Click() override;
    void LongPress() override;

private:
    // Shrinks to 0.85 and back, endlessly.
    void ScaleAnimal();
    static void FlyToStore(MapManager& map, Engine::Vec3 from, const std::string& sprite);
};

}  // namespace Mossvale
