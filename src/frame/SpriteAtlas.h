// A named set of sprites shipped together ("UISpriteAtlas" holds the
// interface elements). Sprites are names the art library draws; an atlas
// answers only for the names it lists. Its asset is JSON:
//   {"sprites": ["UI_icon_gold", "UI_icon_Diamonds", ...]}
#pragma once
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Mossvale {

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::set<std::string> sprites) : sprites(std::move(sprites)) {}
    // None (and one log line naming `source`) when the record has no sprite list.
    static std::optional<SpriteAtlas> FromJson(const nlohmann::json& record, const std::string& source);

    bool Has(const std::string& sprite) const { return sprites.contains(sprite); }
    std::size_t Count() const { return sprites.size(); }

private:
    std::set<std::string> sprites;
};

}  // namespace Mossvale
