#include "frame/player/TovSettingHelper.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingText.h"
#include "frame/player/UserData.h"

namespace Mossvale {

using Engine::Log;
namespace Files = Engine::Files;
using TovFramework::RecordReadStatus;

namespace {

// Far above any real save (a finished island is about 100 KB); a bigger file
// is damage and is not read into memory.
constexpr std::uintmax_t maxFileBytes = 64u << 20;

// Anything at the path, a file or not: a folder in the settings file's place
// is never taken for a missing file, nor is a name taken by one reused.
bool Present(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

bool TooLarge(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size > maxFileBytes;
}

}  // namespace

TovSettingHelper::TovSettingHelper(const std::filesystem::path& dataFolder)
    : filePath((dataFolder / "TovFrameworkSetting.dat").generic_string()),
      backFilePath((dataFolder / "TovFrameworkSettingBack.dat").generic_string()) {}

// The backup holds the last start-up that found a started game. It is only
// ever refreshed from a main file that decoded whole, with every record
// readable, so a damaged file can never spread into it.
bool TovSettingHelper::Load() {
    saveBlocked = false;
    saveLost = false;
    backupRefused = false;
    if (!Present(filePath)) {
        if (!Files::Exists(backFilePath)) return true;
        bool restored = RestoreBackup("the settings file is missing");
        saveLost = backupRefused;
        return restored;
    }
    if (TooLarge(filePath)) {
        ReplaceUnusable("larger than " + std::to_string(maxFileBytes >> 20) + " MB");
        return false;
    }
    auto bytes = Files::Exists(filePath) ? Files::ReadAll(filePath) : std::nullopt;
    if (!bytes) {
        ReplaceUnusable("it cannot be read");
        return false;
    }
    auto decoded = m_Serializer.Decode(*bytes, m_Settings);
    if (!decoded.ok) {
        ReplaceUnusable(decoded.error);
        return false;
    }
    auto user = TovFramework::ReadRecord<UserData>(GetString(SaveKeys::User));
    if (user.status == RecordReadStatus::Bad) {
        ReplaceUnusable("the player record is damaged: " + user.error);
        return false;
    }
    if (user.status == RecordReadStatus::Ok && user.value.GuideStep != 0) {
        auto damaged = SaveKeys::Damaged(m_Settings);
        if (!damaged.empty()) {
            KeepDamagedCopy(std::to_string(damaged.size()) + " damaged save record(s)");
            return true;
        }
        if (!Files::WriteAll(backFilePath, *bytes, true)) {
            Log::Error("cannot refresh the settings backup " + backFilePath);
            return false;
        }
        return true;
    }
    if (Files::Exists(backFilePath)) return RestoreBackup("the settings file holds no started game");
    return true;
}

// Nothing is ever written over a main file the game could not use: it is set
// aside first, and when even that fails the saves of this run are refused.
void TovSettingHelper::ReplaceUnusable(const std::string& why) {
    if (!SetAside(why)) {
        saveBlocked = true;
        return;
    }
    if (Files::Exists(backFilePath)) RestoreBackup("the settings file was damaged");
    saveLost = !Files::Exists(backFilePath) || backupRefused;
}

bool TovSettingHelper::Save() {
    if (saveBlocked) {
        if (!blockLogged) {
            Log::Error("settings not saved: " + filePath + " could be neither read nor set aside; it is kept as it is");
        }
        blockLogged = true;
        return false;
    }
    if (!Files::WriteAll(filePath, m_Serializer.Encode(m_Settings), true)) {
        Log::Error("cannot write the settings file " + filePath);
        return false;
    }
    return true;
}

std::optional<SettingMap> TovSettingHelper::ReadBackup() const {
    if (TooLarge(backFilePath)) return std::nullopt;
    auto bytes = Files::ReadAll(backFilePath);
    if (!bytes) return std::nullopt;
    SettingMap backup;
    if (!m_Serializer.Decode(*bytes, backup).ok) return std::nullopt;
    return backup;
}

// Takes the backup only when it decodes; a damaged backup is refused (a copy
// kept aside) and the main file is not touched.
bool TovSettingHelper::RestoreBackup(const std::string& why) {
    if (TooLarge(backFilePath)) {
        KeepBackupAside("it is larger than any save; not restored (" + why + ")");
        backupRefused = true;
        return false;
    }
    auto bytes = Files::ReadAll(backFilePath);
    if (!bytes) {
        KeepBackupAside("it cannot be read; not restored (" + why + ")");
        backupRefused = true;
        return false;
    }
    SettingMap backup;
    if (auto decoded = m_Serializer.Decode(*bytes, backup); !decoded.ok) {
        KeepBackupAside("it does not decode (" + decoded.error + "); not restored (" + why + ")");
        backupRefused = true;
        return false;
    }
    m_Settings = std::move(backup);
    if (!Files::WriteAll(filePath, *bytes, true)) {
        Log::Error("cannot copy the settings backup over " + filePath + "; using its pairs (" + why + ")");
        return false;
    }
    Log::Info("settings restored from the backup " + backFilePath + " (" + why + ")");
    return true;
}

std::string TovSettingHelper::AsideName(const std::string& path) {
    std::string name = path + ".bad";
    for (int i = 2; Present(name) && i <= 100; ++i) name = path + ".bad" + std::to_string(i);
    return name;
}

bool TovSettingHelper::SetAside(const std::string& why) {
    auto aside = AsideName(filePath);
    if (!Files::Rename(filePath, aside)) {
        Log::Error("settings file " + filePath + " is damaged (" + why + ") and cannot be set aside; left as it is");
        return false;
    }
    Log::Warning("settings file " + filePath + " is damaged (" + why + "); set aside as " + aside);
    return true;
}

void TovSettingHelper::KeepDamagedCopy(const std::string& why) {
    auto copy = AsideName(filePath);
    bool kept = Files::Copy(filePath, copy);
    Log::Warning("settings file " + filePath + " holds " + why + "; backup not refreshed" +
                 (kept ? ", file copied to " + copy : ""));
}

// The backup is refreshed from the next started game, so a copy of one the
// game could not read is kept beside it first.
void TovSettingHelper::KeepBackupAside(const std::string& why) const {
    auto copy = AsideName(backFilePath);
    bool kept = Files::Copy(backFilePath, copy);
    Log::Error("settings backup " + backFilePath + " is unusable: " + why + (kept ? "; copied to " + copy : ""));
}

std::vector<std::string> TovSettingHelper::GetAllSettingNames() const {
    std::vector<std::string> names;
    GetAllSettingNames(names);
    return names;
}

void TovSettingHelper::GetAllSettingNames(std::vector<std::string>& results) const {
    results.clear();
    results.reserve(m_Settings.size());
    for (const auto& pair : m_Settings) results.push_back(pair.first);
}

std::optional<int> TovSettingHelper::ReadNumber(const std::string& name) const {
    auto it = m_Settings.find(name);
    if (it == m_Settings.end()) return std::nullopt;
    auto value = SettingText::ParseInt(it->second);
    if (!value) Log::Warning("setting '" + name + "' holds '" + it->second + "', not a whole number; using the default");
    return value;
}

bool TovSettingHelper::GetBool(const std::string& name, bool defaultValue) const {
    auto value = ReadNumber(name);
    return value ? *value != 0 : defaultValue;
}

int TovSettingHelper::GetInt(const std::string& name, int defaultValue) const {
    return ReadNumber(name).value_or(defaultValue);
}

float TovSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
    auto it = m_Settings.find(name);
    if (it == m_Settings.end()) return defaultValue;
    auto value = SettingText::ParseFloat(it->second);
    if (!value) Log::Warning("setting '" + name + "' holds '" + it->second + "', not a number; using the default");
    return value.value_or(defaultValue);
}

std::optional<std::string> TovSettingHelper::GetString(const std::string& name) const {
    auto it = m_Settings.find(name);
    if (it == m_Settings.end()) return std::nullopt;
    return it->second;
}

void TovSettingHelper::SetBool(const std::string& name, bool value) {
    m_Settings[name] = SettingText::FromBool(value);
}

void TovSettingHelper::SetInt(const std::string& name, int value) {
    m_Settings[name] = SettingText::FromInt(value);
}

void TovSettingHelper::SetFloat(const std::string& name, float value) {
    m_Settings[name] = SettingText::FromFloat(value);
}

void TovSettingHelper::SetString(const std::string& name, const std::string& value) {
    m_Settings[name] = value;
}

}  // namespace Mossvale
