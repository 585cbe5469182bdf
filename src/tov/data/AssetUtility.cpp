/*
 * Builds project-relative paths for game assets from a fixed folder, the caller's name and a
 * suffix that depends on the asset kind. Each public method passes its pieces to Join and returns
 * a new string. Nothing here looks at the disk or checks the name, so a path can come back for an
 * asset that does not exist.
 */
#include "tov/data/AssetUtility.h"

namespace TovFramework {

namespace {
// Appends the parts in order with no separator, so callers supply every slash and dot themselves.
// A name with a subfolder, such as "Maps/Town", passes through unchanged.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto part : parts) out += part;
    return out;
}
}  // namespace

// The flag changes only the suffix: "Item" gives "Assets/GameMain/DataTables/Item.bytes" when true
// and "Assets/GameMain/DataTables/Item.txt" when false.
std::string AssetUtility::GetDataTableAsset(std::string_view name, bool fromBytes) {
    return Join({"Assets/GameMain/DataTables/", name, ".", fromBytes ? "bytes" : "txt"});
}
std::string AssetUtility::GetConfigAsset(std::string_view name, bool fromBytes) {
    return Join({"Assets/GameMain/Configs/DefaultConfig/", name, ".", fromBytes ? "bytes" : "txt"});
}
// The language is a folder level of its own, and the text form here is xml, not txt.
std::string AssetUtility::GetDictionaryAsset(std::string_view language, std::string_view name, bool fromBytes) {
    return Join({"Assets/GameMain/Localization/", language, "/Dictionaries/", name, ".", fromBytes ? "bytes" : "xml"});
}
std::string AssetUtility::GetFontAsset(std::string_view language, std::string_view name) {
    return Join({"Assets/GameMain/Fonts/", language, "/", name, ".ttf"});
}
// Shares its folder with GetFontAsset, so one name can serve both and only the suffix tells them
// apart.
std::string AssetUtility::GetFontSDFAsset(std::string_view language, std::string_view name) {
    return Join({"Assets/GameMain/Fonts/", language, "/", name, DataAssetExtension});
}
std::string AssetUtility::GetSceneAsset(std::string_view name) {
    return Join({"Assets/GameMain/Scenes/", name, SceneExtension});
}
std::string AssetUtility::GetMusicAsset(std::string_view name) { return Join({"Assets/GameMain/Music/", name, ".mp3"}); }
std::string AssetUtility::GetSoundAsset(std::string_view name) { return Join({"Assets/GameMain/Sounds/", name, ".wav"}); }
std::string AssetUtility::GetUISoundAsset(std::string_view name) {
    return Join({"Assets/GameMain/UI/UISounds/", name, ".wav"});
}
std::string AssetUtility::GetUIFormAsset(std::string_view name) {
    return Join({"Assets/GameMain/UI/UIForms/", name, TemplateExtension});
}
std::string AssetUtility::GetEntityAsset(std::string_view name) {
    return Join({"Assets/GameMain/Entities/", name, TemplateExtension});
}
std::string AssetUtility::GetMaterialAsset(std::string_view name) {
    return Join({"Assets/GameMain/Materials/", name, MaterialExtension});
}
std::string AssetUtility::GetPrefabsAsset(std::string_view name) {
    return Join({"Assets/GameMain/Prefabs/", name, TemplateExtension});
}
std::string AssetUtility::GetAtlasAsset(std::string_view name) {
    return Join({"Assets/GameMain/Sprites/SpriteAtlas/", name, AtlasExtension});
}
std::string AssetUtility::GetSpriteAsset(std::string_view name) {
    return Join({"Assets/GameMain/UI/UISprites/", name, ".png"});
}

}  // namespace TovFramework
