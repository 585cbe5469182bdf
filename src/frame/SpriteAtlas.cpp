/*
 * Builds an atlas from a JSON record by gathering its listed strings into a set, so duplicates
 * merge and the list's order is lost.
 */
#include "frame/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Mossvale {

std::optional<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& record, const std::string& source) {
    const auto found = record.is_object() ? record.find("sprites") : record.end();
    if (!record.is_object() || found == record.end() || !found->is_array()) {
        Engine::Log::Warning("Atlas '" + source + "' has no \"sprites\" list; not used.");
        return std::nullopt;
    }
    std::set<std::string> names;
    for (const auto& sprite : *found) {
        // Entries that are not strings are skipped without a log line; an empty list still gives
        // an atlas, one with no names.
        if (sprite.is_string()) names.insert(sprite.get<std::string>());
    }
    return SpriteAtlas(std::move(names));
}

}  // namespace Mossvale
