// A named set of sprites shipped together ("UISpriteAtlas" holds the
// interface elements). Sprites are names the art library draws; an atlas
// answers only for the names it lists, and for whole families of names by
// their prefix (every "UI_pic_" picture). Its asset is JSON:
//   {"sprites": ["Arrow", "Cloud"], "prefixes": ["Tile_", "Plant_"]}
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Mossvale {

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::set<std::string> sprites, std::vector<std::string> prefixes = {})
        : sprites(std::move(sprites)), prefixes(std::move(prefixes)) {}
    // None (and one log line naming `source`) when the record has neither a
    // sprite list nor a prefix list.
    static std::optional<SpriteAtlas> FromJson(const nlohmann::json& record, const std::string& source);

    bool Has(const std::string& sprite) const;

private:
    std::set<std::string> sprites;
    std::vector<std::string> prefixes;
};

}  // namespace Mossvale
