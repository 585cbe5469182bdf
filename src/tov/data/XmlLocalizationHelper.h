// The dictionary format: XML "Dictionaries" / "Dictionary Language=..." /
// "String Key Value", of which only the current language's strings are
// taken. A key that is already there (from the built-in dictionary, say)
// fails the dictionary; strings before it stay.
#pragma once
#include <string>

namespace TovFramework {

class LocalizationManager;

class XmlLocalizationHelper {
public:
    static void Install(LocalizationManager& localization);
    static bool ParseDictionary(LocalizationManager& localization, const std::string& text,
                                const std::string& source, std::string& error);
};

}  // namespace TovFramework
