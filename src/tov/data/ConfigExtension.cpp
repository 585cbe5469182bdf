/*
 * Turns a configuration name into its asset path and passes it to ConfigManager::ReadData at
 * AssetPriority.
 */
#include "tov/data/ConfigExtension.h"

#include "tov/data/AssetUtility.h"
#include "tov/data/ConfigManager.h"

namespace TovFramework {

void ConfigExtension::LoadConfig(ConfigManager& config, const std::string& configName, bool fromBytes,
                                 std::any userData) {
    // An empty name returns quietly, with no read started.
    if (configName.empty()) return;
    config.ReadData(AssetUtility::GetConfigAsset(configName, fromBytes), AssetPriority, std::move(userData));
}

}  // namespace TovFramework
