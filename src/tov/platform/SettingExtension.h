// Extra typed operations offered beside the settings store that in fact keep
// their values in the engine's player preferences (through PlayerPrefsX),
// not in the settings file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class PlayerPrefs;
}

namespace TovFramework {

class SettingExtension {
public:
    using Prefs = Engine::PlayerPrefs;

    static std::int64_t GetLong(const Prefs& prefs, const std::string& name, std::int64_t defaultValue = 0);
    static void SetLong(Prefs& prefs, const std::string& name, std::int64_t value);
    static void RemoveLong(Prefs& prefs, const std::string& name);
    static void SetInitArray(Prefs& prefs, const std::string& name, const std::vector<std::int32_t>& values);
    static std::vector<std::int32_t> GetIntArray(const Prefs& prefs, const std::string& name);
    static std::vector<std::int32_t> GetIntArray(const Prefs& prefs, const std::string& name,
                                                 std::int32_t defaultValue, int defaultSize);
};

}  // namespace TovFramework
