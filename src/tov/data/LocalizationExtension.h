// Loads a dictionary by its name ("Default") from the current language's
// folder at the priority of shipped data, passing the user data on.
#pragma once
#include <any>
#include <string>

namespace TovFramework {

class LocalizationManager;

class LocalizationExtension {
public:
    static constexpr int AssetPriority = 100;
    static void LoadDictionary(LocalizationManager& localization, const std::string& dictionaryName, bool fromBytes,
                               std::any userData);
};

}  // namespace TovFramework
