/*
 * Builds the asset path from the language set at the time of the call, so a later language change
 * does not redirect a load already started.
 */
#include "tov/data/LocalizationExtension.h"

#include "tov/data/AssetUtility.h"
#include "tov/data/LocalizationManager.h"

namespace TovFramework {

void LocalizationExtension::LoadDictionary(LocalizationManager& localization, const std::string& dictionaryName,
                                           bool fromBytes, std::any userData) {
    // An empty name starts no load, so no event follows.
    if (dictionaryName.empty()) return;
    localization.ReadData(AssetUtility::GetDictionaryAsset(localization.Language(), dictionaryName, fromBytes),
                          AssetPriority, std::move(userData));
}

}  // namespace TovFramework
