/*
 * Builds an atlas from a JSON record and answers whether a sprite name belongs to it. FromJson
 * reads both lists through ReadNames, and Has tries the exact names before the prefixes.
 */
#include "frame/kits/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Mossvale {

namespace {

// The texts of a list field; false when the field is there but not a list.
bool ReadNames(const nlohmann::json& record, const char* key, auto& out, bool& present) {
    const auto found = record.find(key);
    if (found == record.end()) return true;
    if (!found->is_array()) return false;
    // Set even for an empty list, so a record with an empty "sprites" list gives a valid atlas
    // that holds nothing.
    present = true;
    for (const auto& name : *found) {
        // Entries that aren't texts are skipped; inserting at the end suits both the set and the
        // vector.
        if (name.is_string()) out.insert(out.end(), name.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& record, const std::string& source) {
    std::set<std::string> names;
    std::vector<std::string> prefixes;
    bool present = false;
    if (!record.is_object() || !ReadNames(record, "sprites", names, present) ||
        !ReadNames(record, "prefixes", prefixes, present) || !present) {
        Engine::Log::Warning("Atlas '" + source + "' has no \"sprites\" or \"prefixes\" list; not used.");
        return std::nullopt;
    }
    return SpriteAtlas(std::move(names), std::move(prefixes));
}

bool SpriteAtlas::Has(const std::string& sprite) const {
    if (sprites.contains(sprite)) return true;
    for (const auto& prefix : prefixes) {
        // The name must be longer than the prefix: "Tile_" alone fails, "Tile_1" matches.
        if (sprite.size() > prefix.size() && sprite.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace Mossvale
