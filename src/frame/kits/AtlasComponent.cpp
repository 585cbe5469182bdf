/*
 * Answers sprite and template requests from maps kept by name, and loads loose sprites on demand.
 * Atlas requests meet in the two-name GetSprite, which checks the atlas, then the name, and
 * returns that name as the sprite. Loose sprites take another path: the callback form of
 * GetUISprite tries the cache, and on a miss LoadUISprite asks the resource manager and fills the
 * cache on success.
 */
#include "frame/kits/AtlasComponent.h"

#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "frame/kits/PathUtility.h"
#include "tov/core/Game.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/ResourceManager.h"

namespace Mossvale {

void AtlasComponent::AddAtlas(const std::string& name, SpriteAtlas atlas) { nameAtlas[name] = std::move(atlas); }

// The pointer aims into the map's own node, so adding other atlases leaves it valid, and AddAtlas
// under the same name changes the atlas it points at.
const SpriteAtlas* AtlasComponent::GetAtlas(const std::string& name) const {
    auto found = nameAtlas.find(name);
    return found == nameAtlas.end() ? nullptr : &found->second;
}

std::optional<AtlasComponent::Sprite> AtlasComponent::GetSprite(const std::string& atlasName,
                                                                const std::string& spriteName) const {
    const SpriteAtlas* atlas = GetAtlas(atlasName);
    if (!atlas) {
        WarnOnce("Atlas '" + atlasName + "' is not loaded; its sprites show nothing.");
        return std::nullopt;
    }
    if (!atlas->Has(spriteName)) {
        WarnOnce("Sprite '" + spriteName + "' is not in atlas '" + atlasName + "'.");
        return std::nullopt;
    }
    return spriteName;
}

std::optional<AtlasComponent::Sprite> AtlasComponent::GetSprite(const std::string& spriteName) const {
    return GetSprite(std::string(DefalutAtlasName), spriteName);
}
std::optional<AtlasComponent::Sprite> AtlasComponent::GetUI(const std::string& spriteName) const {
    return GetSprite(std::string(UIAtlasName), spriteName);
}
std::optional<AtlasComponent::Sprite> AtlasComponent::GetPic(const std::string& spriteName) const {
    return GetSprite(std::string(UIPicName), spriteName);
}
std::optional<AtlasComponent::Sprite> AtlasComponent::GetLevel(const std::string& spriteName) const {
    return GetSprite(std::string(LevelAtlasName), spriteName);
}

std::optional<AtlasComponent::Sprite> AtlasComponent::GetUISprite(const std::string& path) const {
    auto found = Sprites.find(path);
    if (found == Sprites.end()) return std::nullopt;
    return found->second;
}

// On a hit the callback runs before this returns, on a miss after a load, so callers must not rely
// on either order.
void AtlasComponent::GetUISprite(const std::string& path, SpriteCallback callback) {
    if (auto cached = GetUISprite(path)) {
        if (callback) callback(*cached);
        return;
    }
    LoadUISprite(path, std::move(callback));
}

// Requests are not merged: two calls for one path before the first is answered make two LoadAsset
// calls, and each success runs its own callback.
void AtlasComponent::LoadUISprite(const std::string& path, SpriteCallback callback) {
    auto* resources = TovFramework::Game::Resource;
    const std::string asset = TovFramework::AssetUtility::GetSpriteAsset(path);
    if (!resources) {
        Engine::Log::Warning("Sprite '" + asset + "' not loaded: no resource manager.");
        return;
    }
    TovFramework::LoadAssetCallbacks callbacks;
    // The component lives for the whole run; the token only guards a load
    // answered after it has gone (a test's teardown).
    callbacks.success = [this, alive = Engine::Liveness::Of(GetGameObject()), path, callback = std::move(callback)](
                            const std::string& assetPath, const TovFramework::AssetHandle&, float, const std::any&) {
        // This test must come before any member is touched, since capturing this does not keep the
        // component alive.
        if (!*alive) return;
        // The picture is drawn by its file's name.
        const Sprite sprite = *PathUtility::EraseExtension(*PathUtility::GetFullName(assetPath));
        // The key is the path the caller asked with, not the asset path, so the next GetUISprite
        // for it hits. Storing before the callback lets the callback itself find the sprite in the
        // cache.
        Sprites[path] = sprite;
        if (callback) callback(sprite);
    };
    callbacks.failure = [](const std::string& assetPath, TovFramework::LoadResourceStatus, const std::string& error,
                           const std::any&) {
        Engine::Log::Warning("Sprite '" + assetPath + "' not loaded: " + error);
    };
    resources->LoadAsset(asset, TovFramework::AssetType::Bytes, UISpritePriority, std::move(callbacks));
}

// A null template still counts as registered: HasPrefabs is then true and GetPrefabs returns null
// without a warning.
void AtlasComponent::SetPrefabs(const std::string& name, std::shared_ptr<const Engine::ObjectTemplate> prefab) {
    prefabs[name] = std::move(prefab);
}

std::shared_ptr<const Engine::ObjectTemplate> AtlasComponent::GetPrefabs(const std::string& name) const {
    auto found = prefabs.find(name);
    if (found != prefabs.end()) return found->second;
    WarnOnce("No template registered as '" + name + "'.");
    return nullptr;
}

void AtlasComponent::WarnOnce(const std::string& what) const {
    // The insert succeeds just for a text not seen before, so the whole message is the key: one
    // sprite missing from two atlases logs twice.
    if (warned.insert(what).second) Engine::Log::Warning(what);
}

}  // namespace Mossvale
