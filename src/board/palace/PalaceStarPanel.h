// One side of the palace's star form: the palace, its stars and what one
// production pays at that star (gold, diamonds, seedlings) with the attack
// bonus. Its parts are the children "Star1".."Star3", "GoldText",
// "DiamondText", "PlantText", "PlantImage", "AttackText" and "PalaceImage".
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class DRCastle;

class PalaceStarPanel : public Engine::Component {
public:
    // Shows `star` stars and the pay of `castleTable` (none: the amounts stay).
    void Init(int star, const DRCastle* castleTable, int attack);
    void SetPalace(const std::string& sprite);

    int StarsShown() const;
    std::string TextOf(const char* part) const;
    std::string PlantShown() const;

protected:
    void Awake() override;

private:
    std::vector<Engine::Image*> Stars;
    Engine::Text* GoldText = nullptr;
    Engine::Text* DiamondText = nullptr;
    Engine::Text* PlantText = nullptr;
    Engine::Image* PlantImage = nullptr;
    Engine::Text* AttackText = nullptr;
    Engine::Image* PalaceImage = nullptr;
};

}  // namespace Mossvale
