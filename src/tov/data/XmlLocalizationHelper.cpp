/*
 * Plugs the XML dictionary format into the localization manager: Install registers
 * ParseDictionary, which hands its arguments unchanged to the manager's own static XML parser and
 * returns that result.
 */
#include "tov/data/XmlLocalizationHelper.h"

#include "tov/data/LocalizationManager.h"

namespace TovFramework {

void XmlLocalizationHelper::Install(LocalizationManager& localization) {
    localization.SetParser(&XmlLocalizationHelper::ParseDictionary);
}

bool XmlLocalizationHelper::ParseDictionary(LocalizationManager& localization, const std::string& text,
                                            const std::string& source, std::string& error) {
    return LocalizationManager::ParseXmlDictionary(localization, text, source, error);
}

}  // namespace TovFramework
