// Loads a configuration by its name ("DefaultConfig") at the priority of
// shipped data, passing the user data to the load's events.
#pragma once
#include <any>
#include <string>

namespace TovFramework {

class ConfigManager;

class ConfigExtension {
public:
    static constexpr int AssetPriority = 100;
    static void LoadConfig(ConfigManager& config, const std::string& configName, bool fromBytes, std::any userData);
};

}  // namespace TovFramework
