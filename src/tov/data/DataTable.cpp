/*
 * Swaps in a full set of rows and the index from Id to position that finds them.
 */
#include "tov/data/DataTable.h"

namespace TovFramework {

bool DataTableBase::SetRows(std::vector<std::unique_ptr<DataRowBase>> newRows, std::int32_t& duplicate) {
    // Built aside so that a repeated Id returns before the current rows are touched.
    std::unordered_map<std::int32_t, std::size_t> newIndex;
    newIndex.reserve(newRows.size());
    for (std::size_t i = 0; i < newRows.size(); ++i) {
        if (!newIndex.emplace(newRows[i]->Id(), i).second) {
            duplicate = newRows[i]->Id();
            return false;
        }
    }
    rows = std::move(newRows);
    index = std::move(newIndex);
    return true;
}

}  // namespace TovFramework
