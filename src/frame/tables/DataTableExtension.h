// How the game names and loads its data tables: the sixteen row classes by
// table kind, the load call the preload uses, and the small value parsers.
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "tov/data/BinaryReaderExtension.h"
#include "tov/data/DataTable.h"
#include "tov/data/DataTableManager.h"

namespace Mossvale {

class DataTableExtension {
public:
    static constexpr std::string_view DataRowClassPrefixName = "Mossvale.DR";
    static constexpr char DataSplitSeparators[] = {'\t'};
    static constexpr char DataTrimSeparators[] = {'"'};

    // Every row class, in the order the preload loads their tables.
    static const std::vector<TovFramework::DataRowType>& RowTypes();
    // The row class "Mossvale.DR" + kind, or none.
    static const TovFramework::DataRowType* FindRowType(std::string_view kind);

    // "Box" or "Box_Variant": makes the table and queues its load at priority
    // 100. An empty name, one with more than one '_' or of an unknown kind
    // loads nothing and reports nothing.
    static void LoadDataTable(TovFramework::DataTableManager& manager, std::string_view dataTableName, bool fromBytes,
                              std::any userData, TovFramework::DataTableLoadCallbacks callbacks);

    // Each splits at ',' and reads its parts in order; too few parts or a part
    // that is not a number throws std::invalid_argument.
    static Engine::Vec2 ParseVector2(std::string_view value);
    static Engine::Vec3 ParseVector3(std::string_view value);
    static TovFramework::Vec4 ParseVector4(std::string_view value);
    static TovFramework::Quaternion ParseQuaternion(std::string_view value);
    static Engine::Rect ParseRect(std::string_view value);
    static Engine::Color ParseColor(std::string_view value);
    static TovFramework::Color32 ParseColor32(std::string_view value);
};

}  // namespace Mossvale
