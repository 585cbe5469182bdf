// The current language and its strings. Dictionaries are XML:
//   <Dictionaries><Dictionary Language="English">
//     <String Key="Start" Value="Start"/></Dictionary></Dictionaries>
// Only the current language's strings are taken; a key added twice fails the
// dictionary (strings before it stay). Lookups fill "{0}", "{1}", ... from
// the arguments; a missing key reads as "<NoKey>" followed by the key.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <sstream>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TovFramework {

class EventPool;
class ResourceManager;

class LocalizationManager : public Engine::Component {
public:
    // Adds a dictionary's strings; false (with `error` set) fails the load.
    using Parser = std::function<bool(LocalizationManager& localization, const std::string& text,
                                      const std::string& source, std::string& error)>;

    LocalizationManager(ResourceManager& resources, EventPool& events, std::string systemLanguage = "English");

    const std::string& Language() const { return language; }
    void SetLanguage(std::string value) { language = std::move(value); }
    const std::string& SystemLanguage() const { return systemLanguage; }
    void SetSystemLanguage(std::string value) { systemLanguage = std::move(value); }

    // The default parser reads the XML form above.
    void SetParser(Parser value) { parser = std::move(value); }
    void ReadData(const std::string& dictionaryAssetName, int priority = 0, std::any userData = {});
    // Parses a dictionary text now; `source` names it in the error (file and line).
    bool ParseData(const std::string& text, const std::string& source, std::string* error = nullptr);
    static bool ParseXmlDictionary(LocalizationManager& localization, const std::string& text,
                                   const std::string& source, std::string& error);

    bool AddRawString(const std::string& key, std::string value);
    bool HasRawString(const std::string& key) const { return strings.contains(key); }
    // Empty when the key is missing.
    std::string GetRawString(const std::string& key) const;
    bool RemoveRawString(const std::string& key) { return strings.erase(key) > 0; }
    void RemoveAllRawStrings() { strings.clear(); }
    int DictionaryCount() const { return static_cast<int>(strings.size()); }

    std::string GetString(const std::string& key, const std::vector<std::string>& args = {}) const;
    template <class First, class... Rest>
    std::string GetString(const std::string& key, const First& first, const Rest&... rest) const {
        return GetString(key, std::vector<std::string>{ToText(first), ToText(rest)...});
    }
    // "{0}" and friends replaced by the arguments; unmatched ones stay.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& args);

private:
    // Parses without logging; the caller reports `error`.
    bool TryParse(const std::string& text, const std::string& source, std::string& error);

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return std::string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    ResourceManager& resources;
    EventPool& events;
    std::string language;
    std::string systemLanguage;
    Parser parser;
    std::map<std::string, std::string> strings;
};

}  // namespace TovFramework
