/*
 * Builds an explore map from JSON text and gives up at the first fault, so a caller gets a
 * complete map or nothing. Parse works in order of dependence: the grid size and area count come
 * first, because the cell positions, the length of Levels and the tile types are checked against
 * them. The helpers report a fault through the reader and return false, which Parse turns into an
 * empty result.
 */
#include "explore/ExploreInfo.h"

#include "board/grid/DataAssetReader.h"

namespace Mossvale {

namespace {

// A grid larger than this is damage, not a map: refused before anything is allocated.
constexpr int MaxCells = 100000;

// Takes a cell as [3, 5] or as {"x": 3, "y": 5}; both give x = 3, the row, and y = 5, the column.
// The output is written only after the form is accepted.
bool ReadCell(DataAssetReader& reader, const nlohmann::json& doc, const char* key, Vector2Int& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return reader.Fail(key, "is missing");
    const bool pair = it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer();
    const bool object = it->is_object() && it->contains("x") && it->contains("y") && (*it)["x"].is_number_integer() &&
                        (*it)["y"].is_number_integer();
    if (!pair && !object) return reader.Fail(key, "is not a [row, column] cell");
    out.x = pair ? (*it)[0].get<int>() : (*it)["x"].get<int>();
    out.y = pair ? (*it)[1].get<int>() : (*it)["y"].get<int>();
    return true;
}

// A missing vector is no fault and leaves the output at its default; one that is present must be
// readable.
bool ReadVector(DataAssetReader& reader, const nlohmann::json& doc, const char* key, Engine::Vec3& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    return reader.ReadPoint(*it, out, true, key);
}

// Each decoration needs a sprite name, while its position may be left out. The index goes into the
// message, as in "DecUp[2].Image", so a fault can be found in the file.
bool ReadDecorations(DataAssetReader& reader, const nlohmann::json& doc, const char* key,
                     std::vector<DecorateAttr>& out) {
    const nlohmann::json* list = reader.ReadList(doc, key, "");
    if (!list) return false;
    out.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!reader.ExpectObject(entry, where)) return false;
        auto image = entry.find("Image");
        if (image == entry.end() || !image->is_string()) return reader.Fail(where + ".Image", "is not a sprite name");
        out[i].Image = image->get<std::string>();
        if (auto pos = entry.find("Pos"); pos != entry.end() && !reader.ReadPoint(*pos, out[i].Pos, true, where + ".Pos")) {
            return false;
        }
    }
    return true;
}

// Reads one cell with its obstacles. Both tile numbers and the list of ids are required, though an
// obstacle may omit its position.
bool ReadCellEntry(DataAssetReader& reader, const nlohmann::json& cell, const std::string& where, ExploreAttr& attr) {
    if (!reader.ExpectObject(cell, where) || !reader.ReadInt(cell, "TileType", attr.TileType, where) ||
        !reader.ReadInt(cell, "TileImage", attr.TileImage, where)) {
        return false;
    }
    const nlohmann::json* ids = reader.ReadList(cell, "Ids", where);
    if (!ids) return false;
    attr.Ids.resize(ids->size());
    for (size_t k = 0; k < ids->size(); ++k) {
        const nlohmann::json& obstacle = (*ids)[k];
        const std::string at = where + ".Ids[" + std::to_string(k) + "]";
        if (!reader.ExpectObject(obstacle, at) || !reader.ReadInt(obstacle, "Id", attr.Ids[k].Id, at)) return false;
        // Zero and negative ids are refused, so an obstacle entry always names something.
        if (attr.Ids[k].Id <= 0) return reader.Fail(at + ".Id", "is not an obstacle id");
        if (auto pos = obstacle.find("Pos"); pos != obstacle.end() && !reader.ReadPoint(*pos, attr.Ids[k].Pos, true, at + ".Pos")) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<ExploreInfo> ExploreInfo::Parse(std::string_view text, const std::string& source) {
    DataAssetReader reader(source);
    auto doc = reader.ParseDocument(text);
    if (!doc || !reader.ExpectObject(*doc, "the document")) return std::nullopt;

    ExploreInfo info;
    for (auto [key, field] : {std::pair{"Row", &info.Row}, {"Col", &info.Col}, {"AreaNum", &info.AreaNum}}) {
        // These three have no fallback: an absent key ends the parse with its own message.
        if (!doc->contains(key)) {
            reader.Fail(key, "is missing");
            return std::nullopt;
        }
        if (!reader.ReadInt(*doc, key, *field, "")) return std::nullopt;
    }
    // The product is taken in 64 bits, as 100000 x 100000 would overflow an int and might slip
    // under the limit. A grid of 400 x 250 is exactly 100000 cells and still passes.
    if (info.Row < 1 || info.Col < 1 || static_cast<long long>(info.Row) * info.Col > MaxCells) {
        reader.Fail("Row x Col", "is not a grid size (" + std::to_string(info.Row) + " x " + std::to_string(info.Col) + ")");
        return std::nullopt;
    }
    // Must hold before the cells are read, since each tile type is compared with this number.
    if (info.AreaNum < 1 || info.AreaNum > MaxAreaNum) {
        reader.Fail("AreaNum", "is " + std::to_string(info.AreaNum) + ", not 1 to " + std::to_string(MaxAreaNum));
        return std::nullopt;
    }
    if (!ReadCell(reader, *doc, "CatPos", info.CatPos) || !ReadCell(reader, *doc, "MagicPos", info.MagicPos) ||
        !ReadVector(reader, *doc, "CameraPos", info.CameraPos) || !ReadVector(reader, *doc, "BallPos", info.BallPos)) {
        return std::nullopt;
    }
    // Both positions must lie on the grid, which can be tested only now that its size is known to
    // be valid.
    for (auto [key, cell] : {std::pair{"CatPos", info.CatPos}, {"MagicPos", info.MagicPos}}) {
        if (!info.HasCell(cell.x, cell.y)) {
            reader.Fail(key, "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") is not a cell of the grid");
            return std::nullopt;
        }
    }
    const nlohmann::json* witchs = reader.ReadList(*doc, "Witchs", "");
    if (!witchs) return std::nullopt;
    info.Witchs.resize(witchs->size());
    for (size_t i = 0; i < witchs->size(); ++i) {
        if (!reader.ReadPoint((*witchs)[i], info.Witchs[i], true, "Witchs[" + std::to_string(i) + "]")) return std::nullopt;
    }
    const nlohmann::json* levels = reader.ReadList(*doc, "Levels", "");
    if (!levels) return std::nullopt;
    const int cells = CellCount(info.Row, info.Col);
    // Levels is one flat list with an entry for each cell, so a 3 x 4 grid needs exactly 12. A
    // shorter list would leave cells without data.
    if (levels->size() != static_cast<size_t>(cells)) {
        reader.Fail("Levels", "holds " + std::to_string(levels->size()) + " cells where a " + std::to_string(info.Row) +
                                  " x " + std::to_string(info.Col) + " grid has " + std::to_string(cells));
        return std::nullopt;
    }
    info.Levels.resize(levels->size());
    for (size_t i = 0; i < levels->size(); ++i) {
        const std::string where = "Levels[" + std::to_string(i) + "]";
        if (!ReadCellEntry(reader, (*levels)[i], where, info.Levels[i])) return std::nullopt;
        // The area count itself is still allowed: with 3 areas, type 3 passes and type 4 is
        // refused.
        if (info.Levels[i].TileType > info.AreaNum) {
            reader.Fail(where + ".TileType", "is area " + std::to_string(info.Levels[i].TileType) + " of a map of " +
                                                 std::to_string(info.AreaNum) + " areas");
            return std::nullopt;
        }
    }
    if (!ReadDecorations(reader, *doc, "DecUp", info.DecUp) || !ReadDecorations(reader, *doc, "DecDown", info.DecDown)) {
        return std::nullopt;
    }
    return info;
}

// An unreadable file gives an empty result, just as a faulty one does. The path is handed on as
// the source name for the reader.
std::optional<ExploreInfo> ExploreInfo::Load(const std::filesystem::path& file) {
    auto text = DataAssetReader::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

}  // namespace Mossvale
