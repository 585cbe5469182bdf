/*
 * Runs a chest from its glow to its opening. Click asks the board to show the rewards and, only
 * when that succeeds, removes the chest and counts it for tasks and badges in one save. GetReward
 * rolls the contents from three tables that share a layout: the row follows the chest's level, and
 * the columns are gold, diamonds, seedlings and buildings.
 */
#include "board/pieces/TreasureBoxEntity.h"

#include <algorithm>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "board/pieces/RewardSystem.h"
#include "services/IEventSDKController.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "progression/BadgeType.h"
#include "progression/DayTaskType.h"
#include "progression/MainTaskType.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 GlowOffset{0, 0, -0.009f};
constexpr int GoldBase = 22000;
constexpr int DiamondBase = 21000;

}  // namespace

// The upper counts are exclusive. A level-1 chest therefore gives 1 to 3 gold pieces, no diamonds
// (the range from 0 to 1 holds only 0), 0 to 2 seedlings and 1 to 3 buildings, each of level 1.
TreasureBoxEntity::TreasureBoxEntity()
    : Mins{{{1, 0, 0, 1}, {1, 0, 1, 1}, {2, 0, 0, 3}, {3, 2, 2, 3}}},
      Maxs{{{4, 1, 3, 4}, {4, 1, 3, 4}, {4, 3, 3, 5}, {5, 4, 4, 5}}},
      Ids{{{1, 1, 1, 1}, {1, 1, 1, 2}, {1, 1, 2, 2}, {3, 2, 2, 3}}} {}

void TreasureBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    if (boxData && boxData->Level() >= GlowLevel) ShowEffectMagic();
}

void TreasureBoxEntity::ShowEffectMagic() {
    auto* entities = TovFramework::Game::Entity;
    // The glow's record names this chest by its entity id, so an id of 0 leaves nothing to tie it
    // to.
    if (!entities || Id() == 0) return;
    auto data = std::make_shared<EffectMagicData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectMagic, Id());
    data->SetPosition(GlowOffset);
    EntityExtension::ShowEffectMagic(*entities, std::move(data));
}

Engine::Random* TreasureBoxEntity::Random() const {
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? &hub->App().GetRandom() : nullptr;
}

void TreasureBoxEntity::GetReward(std::vector<int>& rewards) {
    if (!boxData) return;
    // The clamp keeps the row inside the tables: level 0 reads the first row, and a level above 4
    // reads the last.
    const auto a = static_cast<size_t>(std::clamp(boxData->Level(), 1, static_cast<int>(Mins.size())) - 1);
    Engine::Random* random = Random();
    auto count = [&](size_t column) { return random ? random->Range(Mins[a][column], Maxs[a][column]) : Mins[a][column]; };

    // The count is drawn once, as the loop starts; drawing it in the condition would roll again
    // for each piece.
    for (int n = count(0); n > 0; --n) rewards.push_back(GoldBase + Ids[a][0]);
    for (int n = count(1); n > 0; --n) rewards.push_back(DiamondBase + Ids[a][1]);
    if (random) {
        // Drawn once per chest, so its seedlings all come from one island; the buildings below
        // draw an island for each piece.
        const int plant = RewardSystem::DropPlant(*random);
        // DropPlant gives the level-1 id, so the level is added less one: 3201 with level 2
        // becomes 3202.
        for (int n = count(2); n > 0; --n) rewards.push_back(plant + Ids[a][2] - 1);
    }
    const std::vector<int> builds = RewardSystem::Builds();
    if (builds.empty()) return;
    for (int n = count(3); n > 0; --n) {
        const int pick = random ? random->Range(0, static_cast<int>(builds.size())) : 0;
        rewards.push_back(builds[static_cast<size_t>(pick)] + Ids[a][3] - 1);
    }
}

void TreasureBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    // A refusal ends the tap before the opening sound, the removal and the counting, so the same
    // chest can be tapped again.
    if (!board->ShowRewards(*this)) return;
    board->Sound().PlaySound(SoundID::OpenBox);
    // The chest is gone once removed: only what was read before is used after.
    MapManager& map = *board;
    const int level = boxData->Level();
    const int row = Row();
    const int col = Col();
    // The removal, the counts and the bubble go through one SaveWithBoard call. The chest is
    // removed first, so the bubble is shown on its tile after the chest has left it.
    map.SaveWithBoard([&] {
        map.RemoveBox(this);
        map.Tasks().AddTaskNum(static_cast<int>(DayTaskType::OpenChest), 1);
        map.Tasks().MainTaskDone(static_cast<int>(MainTaskType::OpenBox), TaskId, 1);
        map.Badges().BadgeDone(static_cast<int>(BadgeType::OpenBox), 1);
        if (level == BubbleLevel) {
            map.ShowRewardBox(BubbleId, row, col);
            map.Analytics().AdsBubble(1);
        }
    });
}

void TreasureBoxEntity::LongPress() {
    if (boxData && !boxData->Lock() && board) board->Gather(BoxId(), Row(), Col());
}

}  // namespace Mossvale
