// The global configuration: named entries, each holding a bool, an int, a
// float and a text. ReadData loads a configuration asset and hands it to the
// parser the game sets (the file format is the game's), then reports the
// load through the event pool.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "tov/data/LoadedAsset.h"

namespace TovFramework {

class EventPool;
class ResourceManager;

class ConfigManager : public Engine::Component {
public:
    // Adds the entries of one loaded asset; false fails the load.
    using Parser = std::function<bool(ConfigManager& config, const LoadedAsset& asset, const std::any& userData)>;

    ConfigManager(ResourceManager& resources, EventPool& events);

    void SetParser(Parser value) { parser = std::move(value); }
    // Text assets unless the name ends with ".bytes".
    void ReadData(const std::string& configAssetName, int priority = 0, std::any userData = {});

    // False when the name is empty or already there.
    bool AddConfig(const std::string& name, bool boolValue, int intValue, float floatValue, std::string stringValue);
    bool HasConfig(const std::string& name) const { return entries.contains(name); }
    bool RemoveConfig(const std::string& name) { return entries.erase(name) > 0; }
    void RemoveAllConfigs() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }

    bool GetBool(const std::string& name, bool fallback = false) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;

private:
    struct Entry {
        bool boolValue;
        int intValue;
        float floatValue;
        std::string stringValue;
    };

    ResourceManager& resources;
    EventPool& events;
    Parser parser;
    std::map<std::string, Entry> entries;
};

}  // namespace TovFramework
