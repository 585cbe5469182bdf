/*
 * Puts a piece in a bubble and ages it by frame time. OnShow restarts the age, OnUpdate adds to it
 * until the board is asked to clear the tile, and Click hands it to the offer form.
 */
#include "board/pieces/RewardBoxEntity.h"

#include <cstdint>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/pieces/RewardBubbleEntity.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "store/BubbleFormArgs.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void RewardBoxEntity::OnShow(const std::any& userData) {
    BoxEntity::OnShow(userData);
    time = 0;
    if (boxData) ShowBubble();
}

void RewardBoxEntity::ShowBubble() {
    auto* entities = TovFramework::Game::Entity;
    if (!entities || Id() == 0) return;
    // The piece's own entity id goes along in the data, and the bubble uses it to attach itself to
    // this piece.
    EntityExtension::ShowRewardBubble(
        *entities, std::make_shared<RewardBubbleData>(EntityExtension::GenerateSerialId(), EntityTypeId::RewardBubble, Id()));
}

void RewardBoxEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    // Once the age reaches LifeSeconds later updates stop here, so removal is asked for at most
    // once per showing.
    if (!boxData || time >= LifeSeconds) return;
    time += elapseSeconds;
    if (time >= LifeSeconds && board) board->RemoveRewardBox(Row(), Col());
}

void RewardBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || boxData->Lock() || !board) return;
    board->Sound().PlaySound(SoundID::TileClick);
    // The cast drops the fraction: an age of 37.8 is passed as 37.
    board->UI().OpenUIForm(static_cast<int>(UIFormId::BubbleForm),
                           BubbleFormArgs::Create(BoxId(), static_cast<std::int32_t>(time), Row(), Col()));
}

}  // namespace Mossvale
