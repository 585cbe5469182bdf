/*
 * Turns a configuration's short name into its asset path and starts the load; an empty name is
 * ignored without any event.
 */
#include "tov/ConfigExtension.h"

#include "tov/AssetUtility.h"
#include "tov/ConfigManager.h"

namespace TovFramework {

void ConfigExtension::LoadConfig(ConfigManager& config, const std::string& configName, bool fromBytes,
                                 std::any userData) {
    if (configName.empty()) return;
    config.ReadData(AssetUtility::GetConfigAsset(configName, fromBytes), AssetPriority, std::move(userData));
}

}  // namespace TovFramework
