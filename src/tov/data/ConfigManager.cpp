/*
 * Loads configuration assets through a parser set from outside and keeps the resulting entries in
 * a map by name. ReadData wraps the parser in a callback that turns each refusal into an error
 * text, then gives it to LoadParsedAsset with the success and failure event types. The parser
 * receives this manager, so it can fill it through AddConfig.
 */
#include "tov/data/ConfigManager.h"

#include <exception>

#include "tov/data/LoadDataEvents.h"
#include "tov/data/ParsedAssetLoad.h"

namespace TovFramework {

ConfigManager::ConfigManager(ResourceManager& resources_, EventPool& events_) : resources(resources_), events(events_) {}

void ConfigManager::ReadData(const std::string& configAssetName, int priority, std::any userData) {
    // The parser is looked up when this callback runs, not when ReadData is called, so one set in
    // between is the one used.
    auto parse = [this](const std::string& name, const LoadedAsset& asset, const std::any& data, std::string& error) {
        if (!parser) {
            error = "Configuration '" + name + "' not read: no configuration parser is set.";
            return false;
        }
        try {
            if (parser(*this, asset, data)) return true;
            error = "Configuration '" + name + "' was not accepted by the configuration parser.";
        } catch (const std::exception& e) {
            // A std::exception from the parser becomes a failed load with its message; entries
            // added before the throw stay in the map.
            error = "Configuration '" + name + "' failed to parse: " + e.what();
        }
        return false;
    };
    const AssetType type = configAssetName.ends_with(".bytes") ? AssetType::Bytes : AssetType::Text;
    LoadParsedAsset<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
        resources, events, this, configAssetName, type, priority, std::move(userData),
        &LoadConfigSuccessEventArgs::ConfigAssetName, &LoadConfigFailureEventArgs::ConfigAssetName, std::move(parse));
}

bool ConfigManager::AddConfig(const std::string& name, bool boolValue, int intValue, float floatValue,
                              std::string stringValue) {
    // A repeated name keeps its first entry. To change a value, remove the entry and add it again.
    if (name.empty() || entries.contains(name)) return false;
    entries.emplace(name, Entry{boolValue, intValue, floatValue, std::move(stringValue)});
    return true;
}

// The fallback serves only a missing name: a stored false is returned even when the fallback is
// true.
bool ConfigManager::GetBool(const std::string& name, bool fallback) const {
    auto found = entries.find(name);
    return found == entries.end() ? fallback : found->second.boolValue;
}

int ConfigManager::GetInt(const std::string& name, int fallback) const {
    auto found = entries.find(name);
    return found == entries.end() ? fallback : found->second.intValue;
}

float ConfigManager::GetFloat(const std::string& name, float fallback) const {
    auto found = entries.find(name);
    return found == entries.end() ? fallback : found->second.floatValue;
}

std::string ConfigManager::GetString(const std::string& name, const std::string& fallback) const {
    auto found = entries.find(name);
    return found == entries.end() ? fallback : found->second.stringValue;
}

}  // namespace TovFramework
