/*
 * Turns the JSON text of a board layout into cells and witch points, all or nothing: the first
 * missing or malformed value ends the parse with nullopt.
 */
#include "board/grid/LevelInfo.h"

#include "board/grid/DataAssetReader.h"

namespace Mossvale {

std::optional<LevelInfo> LevelInfo::Parse(std::string_view text, const std::string& source) {
    DataAssetReader reader(source);
    auto doc = reader.ParseDocument(text);
    if (!doc || !reader.ExpectObject(*doc, "the document")) return std::nullopt;
    const nlohmann::json* witchs = reader.ReadList(*doc, "Witchs", "");
    // Levels is looked up only after Witchs was found, so a document lacking both is reported
    // once.
    const nlohmann::json* levels = witchs ? reader.ReadList(*doc, "Levels", "") : nullptr;
    if (!levels) return std::nullopt;

    LevelInfo info;
    info.Witchs.resize(witchs->size());
    for (size_t i = 0; i < witchs->size(); ++i) {
        // The list was sized beforehand, so the point is read straight into its slot; the label,
        // such as Witchs[2], names the failing entry.
        if (!reader.ReadPoint((*witchs)[i], info.Witchs[i], true, "Witchs[" + std::to_string(i) + "]")) {
            return std::nullopt;
        }
    }
    info.Levels.resize(levels->size());
    for (size_t i = 0; i < levels->size(); ++i) {
        const nlohmann::json& cell = (*levels)[i];
        const std::string where = "Levels[" + std::to_string(i) + "]";
        LevelAttr& attr = info.Levels[i];
        // The chain stops at the first bad field, and the half-filled info is dropped with it.
        if (!reader.ExpectObject(cell, where) || !reader.ReadInt(cell, "TileType", attr.TileType, where) ||
            !reader.ReadInt(cell, "BoxId", attr.BoxId, where) || !reader.ReadInt(cell, "CutTime", attr.CutTime, where)) {
            return std::nullopt;
        }
    }
    return info;
}

std::optional<LevelInfo> LevelInfo::Load(const std::filesystem::path& file) {
    auto text = DataAssetReader::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

}  // namespace Mossvale
