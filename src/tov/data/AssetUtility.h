// Where every shipped asset lies, by kind and name. The engine's own file
// kinds (object templates, data assets, scenes, materials, sprite atlases)
// are JSON files whose suffixes are fixed here and used everywhere.
#pragma once
#include <string>
#include <string_view>

namespace TovFramework {

class AssetUtility {
public:
    static constexpr std::string_view TemplateExtension = ".prefab.json";
    static constexpr std::string_view DataAssetExtension = ".asset.json";
    static constexpr std::string_view SceneExtension = ".scene.json";
    static constexpr std::string_view MaterialExtension = ".mat.json";
    static constexpr std::string_view AtlasExtension = ".atlas.json";

    static std::string GetDataTableAsset(std::string_view name, bool fromBytes);
    static std::string GetConfigAsset(std::string_view name, bool fromBytes);
    // `language` is the current language's name as the localisation manager reports it.
    static std::string GetDictionaryAsset(std::string_view language, std::string_view name, bool fromBytes);
    static std::string GetFontAsset(std::string_view language, std::string_view name);
    static std::string GetFontSDFAsset(std::string_view language, std::string_view name);
    static std::string GetSceneAsset(std::string_view name);
    static std::string GetMusicAsset(std::string_view name);
    static std::string GetSoundAsset(std::string_view name);
    static std::string GetUISoundAsset(std::string_view name);
    static std::string GetUIFormAsset(std::string_view name);
    static std::string GetEntityAsset(std::string_view name);
    static std::string GetMaterialAsset(std::string_view name);
    static std::string GetPrefabsAsset(std::string_view name);
    static std::string GetAtlasAsset(std::string_view name);
    static std::string GetSpriteAsset(std::string_view name);
};

}  // namespace TovFramework
