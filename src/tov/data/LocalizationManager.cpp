/*
 * Fills one key-to-text map from dictionary files and answers lookups from it. ReadData loads an
 * asset and reports by event, ParseData takes a text directly and reports by return value; both go
 * through TryParse, which runs the replaceable parser. The default XML parser adds its entries
 * through AddRawString, so they land in the same map that GetString formats from.
 */
#include "tov/data/LocalizationManager.h"

#include <algorithm>
#include <exception>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "tov/data/LoadDataEvents.h"
#include "tov/data/ParsedAssetLoad.h"

namespace TovFramework {
namespace {

int LineAt(const std::string& text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

// `language` is declared before `systemLanguage`, so it copies the argument before the move
// empties it.
LocalizationManager::LocalizationManager(ResourceManager& resources_, EventPool& events_, std::string systemLanguage_)
    : resources(resources_), events(events_), language(systemLanguage_), systemLanguage(std::move(systemLanguage_)),
      parser(&LocalizationManager::ParseXmlDictionary) {}

bool LocalizationManager::ParseXmlDictionary(LocalizationManager& localization, const std::string& text,
                                             const std::string& source, std::string& error) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        error = "Dictionary '" + source + "' line " + std::to_string(LineAt(text, result.offset)) + ": " +
                result.description() + ".";
        return false;
    }
    const auto root = document.child("Dictionaries");
    if (!root) {
        error = "Dictionary '" + source + "' line 1: no \"Dictionaries\" root.";
        return false;
    }
    for (const auto& dictionary : root.children("Dictionary")) {
        const auto languageAttribute = dictionary.attribute("Language");
        if (!languageAttribute) {
            error = "Dictionary '" + source + "' line " + std::to_string(LineAt(text, dictionary.offset_debug())) +
                    ": a \"Dictionary\" without \"Language\".";
            return false;
        }
        // The match is exact, including case. Other languages are skipped without an error, so a
        // file lacking the current one still succeeds and adds nothing.
        if (localization.Language() != languageAttribute.value()) continue;
        for (const auto& entry : dictionary.children("String")) {
            const auto key = entry.attribute("Key");
            const auto value = entry.attribute("Value");
            const int line = LineAt(text, entry.offset_debug());
            if (!key || !value) {
                error = "Dictionary '" + source + "' line " + std::to_string(line) + ": a \"String\" needs \"Key\" and \"Value\".";
                return false;
            }
            if (!localization.AddRawString(key.value(), value.value())) {
                error = "Dictionary '" + source + "' line " + std::to_string(line) + ": key '" + key.value() +
                        "' is already present.";
                return false;
            }
        }
    }
    return true;
}

// Turns exceptions from the parser into an error text, and never returns false with `error` empty.
bool LocalizationManager::TryParse(const std::string& text, const std::string& source, std::string& error) {
    try {
        if (!parser) {
            error = "Dictionary '" + source + "' not read: no dictionary parser is set.";
            return false;
        }
        if (parser(*this, text, source, error)) return true;
    } catch (const std::exception& e) {
        error = "Dictionary '" + source + "' failed to parse: " + e.what();
    }
    if (error.empty()) error = "Dictionary '" + source + "' was not accepted.";
    return false;
}

// Logs the failure itself. ReadData calls TryParse instead, because the shared load logs its own
// failures and the warning would appear twice.
bool LocalizationManager::ParseData(const std::string& text, const std::string& source, std::string* error) {
    std::string message;
    if (TryParse(text, source, message)) return true;
    Engine::Log::Warning(message);
    if (error) *error = message;
    return false;
}

void LocalizationManager::ReadData(const std::string& dictionaryAssetName, int priority, std::any userData) {
    // The lambda keeps `this` until the load is answered, so the manager has to live that long.
    auto parse = [this](const std::string& name, const LoadedAsset& asset, const std::any&, std::string& error) {
        return TryParse(asset.Text(), name, error);
    };
    LoadParsedAsset<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
        resources, events, this, dictionaryAssetName, AssetType::Text, priority, std::move(userData),
        &LoadDictionarySuccessEventArgs::DictionaryAssetName, &LoadDictionaryFailureEventArgs::DictionaryAssetName,
        std::move(parse));
}

// The first value of a key wins: a repeated key is refused and the stored text stays.
bool LocalizationManager::AddRawString(const std::string& key, std::string value) {
    if (key.empty() || strings.contains(key)) return false;
    strings.emplace(key, std::move(value));
    return true;
}

// A key stored with an empty text reads the same as a missing one; HasRawString tells them apart.
std::string LocalizationManager::GetRawString(const std::string& key) const {
    auto found = strings.find(key);
    return found == strings.end() ? std::string() : found->second;
}

std::string LocalizationManager::GetString(const std::string& key, const std::vector<std::string>& args) const {
    auto found = strings.find(key);
    if (found == strings.end()) return "<NoKey>" + key;
    return Format(found->second, args);
}

std::string LocalizationManager::Format(const std::string& pattern, const std::vector<std::string>& args) {
    if (args.empty()) return pattern;
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const auto close = pattern.find('}', i + 1);
            // Requires one to three characters between the braces, which also keeps the number
            // small enough for stoul. "{0}" and "{123}" qualify, "{}" and "{1234}" stay as text.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                const std::string digits = pattern.substr(i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    const size_t index = std::stoul(digits);
                    // An index without an argument falls through and is copied as written: "{0} of
                    // {2}" with "3" and "5" gives "3 of {2}".
                    if (index < args.size()) {
                        out += args[index];
                        // The loop's own increment then steps past the brace. Inserted text is not
                        // scanned again, so an argument of "{1}" appears literally.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace TovFramework
