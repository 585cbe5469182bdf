#include "explore/boxes/LevelBoxMoneyEntity.h"

#include <optional>

#include "board/pieces/MoneyPayout.h"
#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "frame/kits/SoundID.h"
#include "frame/player/SaveBatch.h"

namespace Mossvale {

// The map is stored before the wallet writes the settings file, and both
// reach it in one write: a kill at any moment neither keeps the pickup nor
// pays it twice.
void LevelBoxMoneyEntity::Click() {
    if (!manager || !data) return;
    std::optional<RewardType> kind;
    if (data->Index() == GoldIndex) kind = RewardType::Gold;
    if (data->Index() == DiamondIndex) kind = RewardType::Diamond;
    GameManager* wallet = manager->Wallet();
    if (kind && !wallet) {
        Engine::Log::Warning("Explore pickup " + std::to_string(BoxId()) + " tapped with no wallet to pay into; it stays.");
        return;
    }
    manager->Sound().PlaySound(SoundID::TileClick);
    const int amount = kind ? MoneyPayout::Amount(*kind, data->Level()) : 0;
    const Engine::Vec3 from = GetTransform().Position();
    ExploreManager& explore = *manager;
    SaveBatch together;
    explore.RemoveLevelBox(this);
    explore.SaveMapData(false);
    if (kind) MoneyPayout::Pay(*wallet, *kind, amount, from, std::nullopt);
}

}  // namespace Mossvale
