/*
 * Passes each call straight to PlayerPrefsX with the caller's preferences object and keeps no
 * state. Since nothing here goes through SettingComponent, freezing the settings store does not
 * hold these writes back.
 */
#include "tov/platform/SettingExtension.h"

#include "tov/platform/PlayerPrefsX.h"

namespace TovFramework {

std::int64_t SettingExtension::GetLong(const Prefs& prefs, const std::string& name, std::int64_t defaultValue) {
    return PlayerPrefsX::GetLong(prefs, name, defaultValue);
}

void SettingExtension::SetLong(Prefs& prefs, const std::string& name, std::int64_t value) {
    PlayerPrefsX::SetLong(prefs, name, value);
}

void SettingExtension::RemoveLong(Prefs& prefs, const std::string& name) { PlayerPrefsX::RemoveLong(prefs, name); }

// Stores the array that both GetIntArray overloads read back under the same name, through
// PlayerPrefsX's int array functions.
void SettingExtension::SetInitArray(Prefs& prefs, const std::string& name, const std::vector<std::int32_t>& values) {
    PlayerPrefsX::SetIntArray(prefs, name, values);
}

std::vector<std::int32_t> SettingExtension::GetIntArray(const Prefs& prefs, const std::string& name) {
    return PlayerPrefsX::GetIntArray(prefs, name);
}

std::vector<std::int32_t> SettingExtension::GetIntArray(const Prefs& prefs, const std::string& name,
                                                        std::int32_t defaultValue, int defaultSize) {
    return PlayerPrefsX::GetIntArray(prefs, name, defaultValue, defaultSize);
}

}  // namespace TovFramework
