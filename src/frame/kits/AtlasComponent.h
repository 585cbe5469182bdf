// Sprites by name from the game's four atlases (board, interface, piece
// pictures, explore maps), loose interface sprites loaded on first use, and
// the object templates loaded at start-up, registered by name.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "frame/kits/SpriteAtlas.h"

namespace Engine { class ObjectTemplate; }

namespace Mossvale {

class AtlasComponent : public Engine::Component {
public:
    static constexpr std::string_view DefalutAtlasName = "SpriteAtlas";
    static constexpr std::string_view UIAtlasName = "UISpriteAtlas";
    static constexpr std::string_view UIPicName = "UIPicAtlas";
    static constexpr std::string_view LevelAtlasName = "LevelAtlas";
    static constexpr int UISpritePriority = 30;

    // A sprite is the name the art library draws it by.
    using Sprite = std::string;
    using SpriteCallback = std::function<void(const Sprite&)>;

    // Registers or replaces.
    void AddAtlas(const std::string& name, SpriteAtlas atlas);
    // The atlas of that name, or none: the draw side asks by tag.
    const SpriteAtlas* GetAtlas(const std::string& name) const;

    // None when the atlas is not registered or lacks the sprite (logged once
    // per atlas and name, since callers ask again every time they draw).
    std::optional<Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) const;
    std::optional<Sprite> GetSprite(const std::string& spriteName) const;
    std::optional<Sprite> GetUI(const std::string& spriteName) const;
    std::optional<Sprite> GetPic(const std::string& spriteName) const;
    std::optional<Sprite> GetLevel(const std::string& spriteName) const;

    // The cached loose sprite of `path` (a name under UI/UISprites), or none.
    std::optional<Sprite> GetUISprite(const std::string& path) const;
    // Cached: the callback runs at once; otherwise the sprite is loaded.
    void GetUISprite(const std::string& path, SpriteCallback callback);
    // Loads, caches and hands it to the callback on a later frame. A failed
    // load caches nothing and never calls back.
    void LoadUISprite(const std::string& path, SpriteCallback callback);

    // Registers or replaces.
    void SetPrefabs(const std::string& name, std::shared_ptr<const Engine::ObjectTemplate> prefab);
    bool HasPrefabs(const std::string& name) const { return prefabs.contains(name); }
    // None (logged once per name) when nothing is registered under the name.
    std::shared_ptr<const Engine::ObjectTemplate> GetPrefabs(const std::string& name) const;

private:
    void WarnOnce(const std::string& what) const;

    std::map<std::string, SpriteAtlas, std::less<>> nameAtlas;
    std::map<std::string, Sprite> Sprites;
    std::map<std::string, std::shared_ptr<const Engine::ObjectTemplate>> prefabs;
    mutable std::set<std::string> warned;
};

}  // namespace Mossvale
