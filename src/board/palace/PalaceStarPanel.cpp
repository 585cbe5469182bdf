/*
 * Fills one side of the star form from a star count, a castle row and an attack bonus. Awake looks
 * the parts up once and Init and SetPalace write into them, so both need Awake to have run. A part
 * that is missing is skipped, and the rest still shows.
 */
#include "board/palace/PalaceStarPanel.h"

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRCastle.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

void PalaceStarPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    Stars.clear();
    // A star that isn't found is stored as null, so position i still stands for star i + 1.
    for (const char* star : {"Star1", "Star2", "Star3"}) Stars.push_back(WuiParts::Get<Engine::Image>(root, star));
    GoldText = WuiParts::Get<Engine::Text>(root, "GoldText");
    DiamondText = WuiParts::Get<Engine::Text>(root, "DiamondText");
    PlantText = WuiParts::Get<Engine::Text>(root, "PlantText");
    PlantImage = WuiParts::Get<Engine::Image>(root, "PlantImage");
    AttackText = WuiParts::Get<Engine::Text>(root, "AttackText");
    PalaceImage = WuiParts::Get<Engine::Image>(root, "PalaceImage");
}

void PalaceStarPanel::Init(int star, const DRCastle* castleTable, int attack) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        // With 2 stars, positions 0 and 1 are switched on and 2 off; 0 or less hides them all.
        if (Stars[i]) Stars[i]->GetGameObject().SetActive(static_cast<int>(i) < star);
    }
    if (AttackText) AttackText->SetText("+" + std::to_string(attack) + "%");
    // Stars and bonus are already set here, since they don't depend on the row.
    if (!castleTable) return;
    if (GoldText) GoldText->SetText(std::to_string(castleTable->Gold()));
    const int diamonds = UserInfo::CurUser().NewPlayer == 1 ? castleTable->NewDiamond() : castleTable->Diamond();
    if (DiamondText) DiamondText->SetText(std::to_string(diamonds));
    if (PlantText) PlantText->SetText("x" + std::to_string(castleTable->PlantNum()));
    if (PlantImage) {
        if (const MapManager* board = Mossvale::MapManager) PlantImage->SetSprite(board->GetPicSprite(castleTable->Plant()));
    }
}

void PalaceStarPanel::SetPalace(const std::string& sprite) {
    if (PalaceImage) PalaceImage->SetSprite(sprite);
}

int PalaceStarPanel::StarsShown() const {
    int shown = 0;
    for (const Engine::Image* star : Stars) shown += star && star->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
}

std::string PalaceStarPanel::TextOf(const char* part) const {
    // Looks the child up by name on each call, so it also reads parts that Awake doesn't cache.
    const auto* text = WuiParts::Get<Engine::Text>(GetGameObject(), part);
    return text ? text->GetText() : std::string();
}

std::string PalaceStarPanel::PlantShown() const { return PlantImage ? PlantImage->Sprite() : std::string(); }

}  // namespace Mossvale
