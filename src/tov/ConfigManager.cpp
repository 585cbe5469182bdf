/*
 * Loads configuration assets, hands them to a parser and keeps the resulting entries by name.
 * ReadData only starts the load; the callbacks later parse the asset, unload it and fire either a
 * success or a failure event. The parser is given this manager, so it can store what it reads
 * through AddConfig, and the getters then answer from those entries.
 */
#include "tov/ConfigManager.h"

#include <exception>

#include "engine/Log.h"
#include "tov/EventPool.h"
#include "tov/LoadDataEvents.h"
#include "tov/ResourceManager.h"

namespace TovFramework {

ConfigManager::ConfigManager(ResourceManager& resources_, EventPool& events_) : resources(resources_), events(events_) {}

void ConfigManager::ReadData(const std::string& configAssetName, int priority, std::any userData) {
    // Shared by a failed load and a failed parse, so both log a warning and fire the same event.
    // The callbacks hold copies of it, since they may run after ReadData has returned.
    auto fail = [this](const std::string& name, const std::string& error, const std::any& data) {
        Engine::Log::Warning(error);
        auto args = events.Acquire<LoadConfigFailureEventArgs>();
        args->ConfigAssetName = name;
        args->ErrorMessage = error;
        args->UserData = data;
        events.Fire(this, std::move(args));
    };
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, fail](const std::string& name, const AssetHandle& asset, float duration,
                                     const std::any& data) {
        bool parsed = false;
        // This text stands when the parser returns false; a missing parser or an exception
        // replaces it.
        std::string error = "Configuration '" + name + "' was not accepted by the configuration parser.";
        if (!parser) {
            error = "Configuration '" + name + "' not read: no configuration parser is set.";
        } else {
            try {
                parsed = parser(*this, *asset, data);
            } catch (const std::exception& e) {
                // A parser that throws a standard exception counts as a failed parse, so the asset
                // is still unloaded and the failure event still fires.
                error = "Configuration '" + name + "' failed to parse: " + e.what();
            }
        }
        // Done once parsing is over and before either event, so the asset is released on both
        // paths and must not be used below.
        resources.UnloadAsset(name);
        if (!parsed) {
            fail(name, error, data);
            return;
        }
        auto args = events.Acquire<LoadConfigSuccessEventArgs>();
        args->ConfigAssetName = name;
        args->Duration = duration;
        args->UserData = data;
        events.Fire(this, std::move(args));
    };
    callbacks.failure = [fail](const std::string& name, LoadResourceStatus, const std::string& error,
                               const std::any& data) { fail(name, error, data); };
    // The name's ending alone picks the form: "a.bytes" loads as bytes, and other names load as
    // text.
    const AssetType type = configAssetName.ends_with(".bytes") ? AssetType::Bytes : AssetType::Text;
    resources.LoadAsset(configAssetName, type, priority, std::move(callbacks), std::move(userData));
}

bool ConfigManager::AddConfig(const std::string& name, bool boolValue, int intValue, float floatValue,
                              std::string stringValue) {
    // The first entry under a name wins; a duplicate or empty name returns false and changes
    // nothing.
    if (name.empty() || entries.contains(name)) return false;
    entries.emplace(name, Entry{boolValue, intValue, floatValue, std::move(stringValue)});
    return true;
}

bool ConfigManager::GetBool(const std::string& name, bool fallback) const {
    auto found = entries.find(name);
    // The fallback covers only a missing name. An entry carries all four forms of its value, so an
    // existing one returns its stored bool whatever the others hold.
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
