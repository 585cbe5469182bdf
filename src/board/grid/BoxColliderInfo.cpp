/*
 * Turns the outline JSON into one polygon per entry, all or nothing: the first bad value makes
 * DataAssetReader log its place and Parse answer nullopt. Load only reads the file and passes its
 * path on as the name for those messages.
 */
#include "board/grid/BoxColliderInfo.h"

#include "board/grid/DataAssetReader.h"

namespace Mossvale {

std::optional<BoxColliderInfo> BoxColliderInfo::Parse(std::string_view text, const std::string& source) {
    DataAssetReader reader(source);
    auto doc = reader.ParseDocument(text);
    if (!doc || !reader.ExpectObject(*doc, "the document")) return std::nullopt;
    const nlohmann::json* colliders = reader.ReadList(*doc, "BoxColliders", "");
    if (!colliders) return std::nullopt;

    BoxColliderInfo info;
    info.BoxColliders.resize(colliders->size());
    for (size_t i = 0; i < colliders->size(); ++i) {
        const nlohmann::json& entry = (*colliders)[i];
        const std::string where = "BoxColliders[" + std::to_string(i) + "]";
        BoxColliderAttr& attr = info.BoxColliders[i];
        // An entry without BoxId keeps 0, and repeated ids stay as separate entries in file order.
        if (!reader.ExpectObject(entry, where) || !reader.ReadInt(entry, "BoxId", attr.BoxId, where)) {
            return std::nullopt;
        }
        const nlohmann::json* points = reader.ReadList(entry, "Points", where);
        if (!points) return std::nullopt;
        attr.Points.resize(points->size());
        for (size_t p = 0; p < points->size(); ++p) {
            Engine::Vec3 point;
            // An outline point is flat: [1, 2] or an object with x and y is read, while a list of
            // three numbers fails.
            if (!reader.ReadPoint((*points)[p], point, false, where + ".Points[" + std::to_string(p) + "]")) {
                return std::nullopt;
            }
            attr.Points[p] = point.XY();
        }
    }
    return info;
}

std::optional<BoxColliderInfo> BoxColliderInfo::Load(const std::filesystem::path& file) {
    auto text = DataAssetReader::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

}  // namespace Mossvale
