/*
 * Loads two text assets in two steps: Configure keeps only their paths, and the Init methods read
 * them, so Configure has to come first. Both go through ReadText, which turns a missing path or a
 * failed read into an empty text that the Init methods skip.
 */
#include "tov/platform/BuildDataComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"

namespace TovFramework {

void BuildDataComponent::Configure(const nlohmann::json& fields) {
    // An absent key gives an empty path, while a value that is not a text makes value() throw.
    m_BuildInfoTextAsset = fields.value("buildInfo", std::string());
    m_DefaultDictionaryTextAsset = fields.value("defaultDictionary", std::string());
}

std::string BuildDataComponent::ReadText(const std::string& assetPath) const {
    if (assetPath.empty()) return {};
    LoadedAsset asset;
    LoadResourceStatus status{};
    const std::string error = ResourceManager::Read(assets, assetPath, AssetType::Text, asset, status);
    if (!error.empty()) {
        Engine::Log::Warning(error);
        return {};
    }
    return asset.Text();
}

void BuildDataComponent::InitBuildInfo() {
    const std::string text = ReadText(m_BuildInfoTextAsset);
    if (text.empty()) return;
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
    // so ends in the warning below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order matters: operator[] on a const object must not be given a missing key, so contains
    // is asked first.
    if (!json.is_object() || !json.contains("GameVersion") || !json["GameVersion"].is_string()) {
        Engine::Log::Warning("Build information '" + m_BuildInfoTextAsset + "' has no \"GameVersion\" text; left empty.");
        return;
    }
    m_BuildInfo.GameVersion = json["GameVersion"].get<std::string>();
}

void BuildDataComponent::InitDefaultDictionary(LocalizationManager& localization) {
    const std::string text = ReadText(m_DefaultDictionaryTextAsset);
    if (!text.empty()) localization.ParseData(text, m_DefaultDictionaryTextAsset);
}

}  // namespace TovFramework
