// Player preferences: a small key-value file beside the save, holding ints,
// floats and strings under separate types. Changes stay in memory until
// Save(). The file is owner-only, since it holds the account token.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace Engine {

class PlayerPrefs {
public:
    explicit PlayerPrefs(std::filesystem::path file);

    // Reads the file; a missing file is an empty store, a damaged one is
    // logged, set aside as "<file>.bad" and treated as empty.
    void Load();
    bool Save() const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

}  // namespace Engine
