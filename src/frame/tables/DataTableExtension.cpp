/*
 * Turns a table name into a queued load, and comma-separated text into vectors, rectangles and
 * colours. LoadDataTable splits the name into kind and variant, finds the row class through
 * FindRowType, and creates the table before asking for its load. SplitFloats does the work for the
 * float parsers, while ParseColor32 walks the text itself because it reads whole numbers. Bad
 * values throw, but a bad table name just returns.
 */
#include "frame/tables/DataTableExtension.h"

#include <stdexcept>

#include "frame/tables/DRActivityBox.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRCastle.h"
#include "frame/tables/DREntity.h"
#include "frame/tables/DRExploreBox.h"
#include "frame/tables/DRLevel.h"
#include "frame/tables/DRMusic.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/DRScene.h"
#include "frame/tables/DRSign.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRTalk.h"
#include "frame/tables/DRUIForm.h"
#include "frame/tables/DRUISound.h"
#include "frame/tables/DRWitch.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataRowReaders.h"

namespace Mossvale {

using TovFramework::DataRowType;

// The list is built on the first call and kept until the program ends, so references and pointers
// into it stay valid. A new row class must be added here, or FindRowType will not know its kind.
const std::vector<DataRowType>& DataTableExtension::RowTypes() {
    static const std::vector<DataRowType> types = {
        DataRowType::Of<DRMusic>("Mossvale.DRMusic"),
        DataRowType::Of<DRScene>("Mossvale.DRScene"),
        DataRowType::Of<DRSound>("Mossvale.DRSound"),
        DataRowType::Of<DRUIForm>("Mossvale.DRUIForm"),
        DataRowType::Of<DRUISound>("Mossvale.DRUISound"),
        DataRowType::Of<DREntity>("Mossvale.DREntity"),
        DataRowType::Of<DRBox>("Mossvale.DRBox"),
        DataRowType::Of<DROrder>("Mossvale.DROrder"),
        DataRowType::Of<DRWitch>("Mossvale.DRWitch"),
        DataRowType::Of<DRLevel>("Mossvale.DRLevel"),
        DataRowType::Of<DRSign>("Mossvale.DRSign"),
        DataRowType::Of<DRCastle>("Mossvale.DRCastle"),
        DataRowType::Of<DRTalk>("Mossvale.DRTalk"),
        DataRowType::Of<DRActivityBox>("Mossvale.DRActivityBox"),
        DataRowType::Of<DRExploreBox>("Mossvale.DRExploreBox"),
        DataRowType::Of<DRObstacle>("Mossvale.DRObstacle"),
    };
    return types;
}

// Compares the whole name, case included: "Box" becomes "Mossvale.DRBox" and matches, "box" does
// not. The result points into the static list, so the caller must not delete it.
const DataRowType* DataTableExtension::FindRowType(std::string_view kind) {
    const std::string name = std::string(DataRowClassPrefixName) + std::string(kind);
    for (const auto& type : RowTypes()) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

void DataTableExtension::LoadDataTable(TovFramework::DataTableManager& manager, std::string_view dataTableName,
                                       bool fromBytes, std::any userData,
                                       TovFramework::DataTableLoadCallbacks callbacks) {
    if (dataTableName.empty()) return;
    const auto split = dataTableName.find('_');
    // Without a '_' split is npos, and substr then takes the whole name as the kind, leaving the
    // variant empty.
    const std::string_view kind = dataTableName.substr(0, split);
    std::string variant;
    if (split != std::string_view::npos) {
        const auto rest = dataTableName.substr(split + 1);
        if (rest.find('_') != std::string_view::npos) return;
        variant = std::string(rest);
    }
    // Looked up before anything is created, so an unknown kind leaves no empty table in the
    // manager.
    const auto* type = FindRowType(kind);
    if (!type) return;
    auto* table = manager.CreateDataTable(*type, variant);
    // The asset path is made from the full name, not just the kind: "Box_Variant" uses the row
    // class of "Box" but asks for its own asset.
    manager.LoadDataTable(*table, std::string(dataTableName),
                          TovFramework::AssetUtility::GetDataTableAsset(dataTableName, fromBytes), 100,
                          std::move(userData), std::move(callbacks));
}

namespace {

// Returns exactly count numbers or throws. Parts after the last one needed are not looked at, so
// "1,2,3" with a count of 2 gives 1 and 2.
std::vector<float> SplitFloats(std::string_view value, std::size_t count, const char* what) {
    std::vector<float> out;
    std::size_t start = 0;
    while (out.size() < count) {
        // Also keeps substr within bounds, as a start beyond the end would make it throw
        // std::out_of_range instead of this message.
        if (start > value.size()) {
            throw std::invalid_argument(std::string(what) + ": '" + std::string(value) + "' has too few parts");
        }
        const auto comma = value.find(',', start);
        const auto part = value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        float f = 0;
        if (!TovFramework::TextRowReader::ParseFloat(part, f)) {
            throw std::invalid_argument(std::string(what) + ": '" + std::string(part) + "' is not a number");
        }
        out.push_back(f);
        // After the last part start goes one past the end, so "1" with a count of 2 fails on the
        // next round as too short. After a trailing comma start equals the size, and an empty part
        // is tried.
        start = comma == std::string_view::npos ? value.size() + 1 : comma + 1;
    }
    return out;
}

}  // namespace

Engine::Vec2 DataTableExtension::ParseVector2(std::string_view value) {
    auto v = SplitFloats(value, 2, "ParseVector2");
    return {v[0], v[1]};
}

Engine::Vec3 DataTableExtension::ParseVector3(std::string_view value) {
    auto v = SplitFloats(value, 3, "ParseVector3");
    return {v[0], v[1], v[2]};
}

TovFramework::Vec4 DataTableExtension::ParseVector4(std::string_view value) {
    auto v = SplitFloats(value, 4, "ParseVector4");
    return {v[0], v[1], v[2], v[3]};
}

TovFramework::Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
    auto v = SplitFloats(value, 4, "ParseQuaternion");
    return {v[0], v[1], v[2], v[3]};
}

Engine::Rect DataTableExtension::ParseRect(std::string_view value) {
    auto v = SplitFloats(value, 4, "ParseRect");
    return {v[0], v[1], v[2], v[3]};
}

// Stores the four floats as written, with no scaling from 0-255; byte colours go through
// ParseColor32.
Engine::Color DataTableExtension::ParseColor(std::string_view value) {
    auto v = SplitFloats(value, 4, "ParseColor");
    return {v[0], v[1], v[2], v[3]};
}

// The pointer array sets both the number of parts and their order: "255,128,0,64" gives r 255, g
// 128, b 0 and a 64.
TovFramework::Color32 DataTableExtension::ParseColor32(std::string_view value) {
    TovFramework::Color32 out;
    std::uint8_t* parts[] = {&out.r, &out.g, &out.b, &out.a};
    std::size_t start = 0;
    for (auto* part : parts) {
        if (start > value.size()) {
            throw std::invalid_argument("ParseColor32: '" + std::string(value) + "' has too few parts");
        }
        const auto comma = value.find(',', start);
        const auto text = value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::int32_t n = 0;
        // The range is tested while n is still a wide integer; cast first, 256 would wrap to 0 and
        // pass.
        if (!TovFramework::TextRowReader::ParseInt(text, n) || n < 0 || n > 255) {
            throw std::invalid_argument("ParseColor32: '" + std::string(text) + "' is not a byte");
        }
        *part = static_cast<std::uint8_t>(n);
        start = comma == std::string_view::npos ? value.size() + 1 : comma + 1;
    }
    return out;
}

}  // namespace Mossvale
