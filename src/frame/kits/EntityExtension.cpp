/*
 * Turns a record into a call on the entity manager: the record's type id finds the "Entity" row,
 * the row gives the asset, and the record itself travels on as the show argument.
 */
#include "frame/kits/EntityExtension.h"

#include "engine/core/Log.h"
#include "frame/kits/Entity.h"
#include "frame/tables/DREntity.h"
#include "tov/core/Game.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

void EntityExtension::ShowEntity(TovFramework::EntityManager& entity, LogicFactory logic, const std::string& group,
                                 int priority, std::shared_ptr<EntityData> data) {
    if (!data) return;
    const auto* table = TovFramework::Game::DataTable
                            ? TovFramework::Game::DataTable->GetDataTable<DREntity>()
                            : nullptr;
    // A missing table and a missing row both end as null here, so the one warning below covers
    // both.
    const DREntity* row = table ? table->GetDataRow(data->TypeId()) : nullptr;
    if (!row) {
        Engine::Log::Warning("Entity " + std::to_string(data->Id()) + " not shown: no Entity row " +
                             std::to_string(data->TypeId()) + ".");
        return;
    }
    // Read before the move below empties `data`; the order in which call arguments are evaluated
    // is not fixed.
    const int entityId = data->Id();
    entity.ShowEntity(entityId, std::move(logic), TovFramework::AssetUtility::GetEntityAsset(row->AssetName()),
                      group, priority, Entity::ShowArgument(std::move(data)));
}

}  // namespace Mossvale
