/*
 * Shows an entity by finding the asset name for its type id in the entity table and passing the
 * data along as the show argument. Null data is ignored silently, while a missing table or row
 * logs a warning and shows nothing.
 */
#include "frame/EntityExtension.h"

#include "engine/Log.h"
#include "frame/DREntity.h"
#include "frame/Entity.h"
#include "tov/AssetUtility.h"
#include "tov/DataTableManager.h"
#include "tov/Game.h"

namespace Mossvale {

void EntityExtension::ShowEntity(TovFramework::EntityManager& entity, LogicFactory logic, const std::string& group,
                                 int priority, std::shared_ptr<EntityData> data) {
    if (!data) return;
    const auto* table = TovFramework::Game::DataTable
                            ? TovFramework::Game::DataTable->GetDataTable<DREntity>()
                            : nullptr;
    const DREntity* row = table ? table->GetDataRow(data->TypeId()) : nullptr;
    if (!row) {
        Engine::Log::Warning("Entity " + std::to_string(data->Id()) + " not shown: no Entity row " +
                             std::to_string(data->TypeId()) + ".");
        return;
    }
    // Read before the call because `data` is moved in one of its arguments, and C++ does not fix
    // the order in which arguments are evaluated.
    const int entityId = data->Id();
    entity.ShowEntity(entityId, std::move(logic), TovFramework::AssetUtility::GetEntityAsset(row->AssetName()),
                      group, priority, Entity::ShowArgument(std::move(data)));
}

}  // namespace Mossvale
