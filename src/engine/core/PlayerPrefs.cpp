/*
 * Keeps three maps in memory, one per value type, and reads or writes them as the "ints", "floats"
 * and "strings" objects of one JSON file. The setters clear a key from all three maps before
 * storing it, so a key set here has one type at a time. Getters look only in their own map and
 * give the default for a key held under another type. Nothing reaches the disk until Save.
 */
#include "engine/core/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {

PlayerPrefs::PlayerPrefs(std::filesystem::path file_) : file(std::move(file_)) {}

void PlayerPrefs::Load() {
    // Cleared first, so loading replaces unsaved changes and a file that cannot be read leaves an
    // empty store.
    DeleteAll();
    auto text = Files::ReadAll(file);
    if (!text) return;
    try {
        auto json = nlohmann::json::parse(*text);
        // All three sections are required: at() throws when one is missing, and get() throws on a
        // value of an unsuitable type, so either counts as damage.
        for (auto& [key, value] : json.at("ints").items()) ints[key] = value.get<int>();
        for (auto& [key, value] : json.at("floats").items()) floats[key] = value.get<float>();
        for (auto& [key, value] : json.at("strings").items()) strings[key] = value.get<std::string>();
    } catch (const std::exception& error) {
        Log::Warning("player preferences " + file.string() + " do not parse (" + error.what() +
                     "); set aside as .bad and starting empty");
        // Sections read before the error are already in the maps; without this, a file with sound
        // ints and broken floats would load by half.
        DeleteAll();
        auto bad = file;
        // Appends to the full file name, so "prefs.json" becomes "prefs.json.bad". Moving the file
        // away keeps the next Save from overwriting the damaged content.
        bad += ".bad";
        Files::Rename(file, bad);
    }
}

bool PlayerPrefs::Save() const {
    nlohmann::json json = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    if (!Files::WriteAll(file, json.dump(1), true)) {
        Log::Error("cannot write player preferences " + file.string());
        return false;
    }
    // Applied after every successful write, since the file has to exist before its permissions can
    // be set.
    Files::MakeOwnerOnly(file);
    return true;
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return ints.contains(key) || floats.contains(key) || strings.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    ints.erase(key);
    floats.erase(key);
    strings.erase(key);
}

void PlayerPrefs::DeleteAll() {
    ints.clear();
    floats.clear();
    strings.clear();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = floats.find(key);
    return it == floats.end() ? defaultValue : it->second;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = strings.find(key);
    return it == strings.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    // After SetInt("a", 1) and SetString("a", "x"), GetInt("a") returns its default instead of the
    // old 1.
    DeleteKey(key);
    ints[key] = value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    DeleteKey(key);
    floats[key] = value;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    DeleteKey(key);
    strings[key] = value;
}

}  // namespace Engine
