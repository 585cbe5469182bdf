// The configuration file format: tab-separated text rows of five columns
// (name in the third, value in the fifth; empty and "#" rows skipped), or
// the binary form of length-prefixed name and value strings.
#pragma once
#include <any>
#include <string>
#include <string_view>

#include "tov/data/LoadedAsset.h"

namespace TovFramework {

class ConfigManager;

class TableConfigHelper {
public:
    static constexpr std::string_view BytesAssetExtension = ".bytes";
    static constexpr int ColumnCount = 5;

    // Installs this format as the configuration manager's parser.
    static void Install(ConfigManager& config);
    // A loaded asset: bytes when its name ends with ".bytes", else text.
    static bool LoadConfig(ConfigManager& config, const LoadedAsset& asset, const std::any& userData);
    static bool ParseText(ConfigManager& config, std::string_view text);
    static bool ParseBytes(ConfigManager& config, std::string_view bytes);
    // One entry: the text read as a bool ("true"/"false" in any case), a
    // 32-bit integer and a float, each falling back to false or 0.
    static bool AddConfig(ConfigManager& config, const std::string& name, const std::string& value);
};

}  // namespace TovFramework
