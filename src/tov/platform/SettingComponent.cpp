/*
 * Forwards settings calls to the configured helper and stands in for it when there is none: reads
 * give the caller's default and operations that can fail answer false. Changes and saves also pass
 * through Writable, which Freeze closes for good, while Load and the reads stay open.
 */
#include "tov/platform/SettingComponent.h"

#include "engine/core/Log.h"

namespace TovFramework {

bool SettingComponent::Load() {
    return helper && helper->Load();
}

bool SettingComponent::Save() {
    return Writable() && helper && helper->Save();
}

void SettingComponent::Freeze() { frozen = true; }

// The gate for changes and saves. frozenLogged keeps a burst of refused writes down to one log
// line.
bool SettingComponent::Writable() {
    if (!frozen) return true;
    if (!frozenLogged) Engine::Log::Info("settings left as loaded: the game is restarting from the file");
    frozenLogged = true;
    return false;
}

void SettingComponent::Start() {
    Load();
}

std::vector<std::string> SettingComponent::GetAllSettingNames() const {
    return helper ? helper->GetAllSettingNames() : std::vector<std::string>{};
}

void SettingComponent::GetAllSettingNames(std::vector<std::string>& results) const {
    // Cleared before the helper test, so without a helper the caller gets an empty list and not
    // its old contents.
    results.clear();
    if (helper) helper->GetAllSettingNames(results);
}

void SettingComponent::RemoveAllSettings() {
    if (helper && Writable()) helper->RemoveAllSettings();
}

bool SettingComponent::RemoveSetting(const std::string& name) {
    return helper && Writable() && helper->RemoveSetting(name);
}

bool SettingComponent::GetBool(const std::string& name, bool defaultValue) const {
    return helper ? helper->GetBool(name, defaultValue) : defaultValue;
}

int SettingComponent::GetInt(const std::string& name, int defaultValue) const {
    return helper ? helper->GetInt(name, defaultValue) : defaultValue;
}

float SettingComponent::GetFloat(const std::string& name, float defaultValue) const {
    return helper ? helper->GetFloat(name, defaultValue) : defaultValue;
}

std::string SettingComponent::GetString(const std::string& name, const std::string& defaultValue) const {
    // The default replaces only a missing value; a stored empty string comes back as it is.
    auto value = helper ? helper->GetString(name) : std::nullopt;
    return value ? *value : defaultValue;
}

void SettingComponent::SetBool(const std::string& name, bool value) {
    if (helper && Writable()) helper->SetBool(name, value);
}

void SettingComponent::SetInt(const std::string& name, int value) {
    if (helper && Writable()) helper->SetInt(name, value);
}

void SettingComponent::SetFloat(const std::string& name, float value) {
    if (helper && Writable()) helper->SetFloat(name, value);
}

void SettingComponent::SetString(const std::string& name, const std::string& value) {
    if (helper && Writable()) helper->SetString(name, value);
}

// Only reports the damage: GetObject then answers nothing, or the default given to it, and the
// stored text is left untouched.
void SettingComponent::LogBadObject(const std::string& name, const std::string& error) {
    Engine::Log::Warning("setting '" + name + "' is not a valid record (" + error + "); using no record");
}

}  // namespace TovFramework
