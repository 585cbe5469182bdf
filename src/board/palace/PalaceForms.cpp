/*
 * Null-tolerant lookups that turn a row id, an image or an open argument into something a form can
 * use; a missing link gives null or no action.
 */
#include "board/palace/PalaceForms.h"

#include "board/pieces/PalaceBoxEntity.h"
#include "engine/ui/Image.h"
#include "frame/tables/DRBox.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

const DRBox* PalaceForms::BoxRow(int id) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* table = tables ? tables->GetDataTable<DRBox>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

void PalaceForms::ShowNative(Engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

Engine::WeakRef<PalaceBoxEntity> PalaceForms::PalaceOf(const std::any& userData) {
    // This form of any_cast gives null on a type mismatch instead of throwing; the argument must
    // hold exactly a PalaceBoxEntity*.
    const auto* given = std::any_cast<PalaceBoxEntity*>(&userData);
    return Engine::WeakRef<PalaceBoxEntity>(given ? *given : nullptr);
}

}  // namespace Mossvale
