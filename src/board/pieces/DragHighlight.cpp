/*
 * Asks for a fresh highlight entity at each touch and remembers its record, so that a release can
 * call off one still loading.
 */
#include "board/pieces/DragHighlight.h"

#include "board/pieces/MoveEntity.h"
#include "frame/kits/EntityExtension.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void DragHighlight::Show(int pieceId) {
    // Dropped first, so a show that is refused leaves no earlier highlight for CancelLoading to
    // act on.
    moveData.reset();
    auto* entities = TovFramework::Game::Entity;
    if (pieceId == 0 || !entities) return;
    moveData = std::make_shared<MoveData>(EntityExtension::GenerateSerialId(), EntityTypeId::Move, pieceId);
    EntityExtension::ShowMove(*entities, moveData);
}

void DragHighlight::CancelLoading() {
    auto* entities = TovFramework::Game::Entity;
    if (moveData && entities && entities->IsLoadingEntity(moveData->Id())) entities->HideEntity(moveData->Id());
}

}  // namespace Mossvale
