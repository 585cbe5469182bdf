// The game's settings helper: every setting (the whole save included) as one
// sorted string map, kept in "TovFrameworkSetting.dat" in the data folder.
// A backup beside it is refreshed only by a load that finds a started game,
// and stands in for a main file that is missing, damaged, unreadable or holds
// no started game. A main file the game cannot use is set aside before
// anything is written in its place.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/player/SettingFileCodec.h"
#include "tov/data/RecordJson.h"
#include "tov/platform/ISettingHelper.h"

namespace Mossvale {

class TovSettingHelper final : public TovFramework::ISettingHelper {
public:
    explicit TovSettingHelper(const std::filesystem::path& dataFolder);

    const std::string& FilePath() const { return filePath; }
    const std::string& BackFilePath() const { return backFilePath; }

    int Count() const override { return static_cast<int>(m_Settings.size()); }
    bool Load() override;
    bool Save() override;

    std::vector<std::string> GetAllSettingNames() const override;
    void GetAllSettingNames(std::vector<std::string>& results) const override;
    bool HasSetting(const std::string& name) const override { return m_Settings.contains(name); }
    bool RemoveSetting(const std::string& name) override { return m_Settings.erase(name) > 0; }
    void RemoveAllSettings() override { m_Settings.clear(); }

    bool GetBool(const std::string& name, bool defaultValue = false) const override;
    int GetInt(const std::string& name, int defaultValue = 0) const override;
    float GetFloat(const std::string& name, float defaultValue = 0) const override;
    std::optional<std::string> GetString(const std::string& name) const override;
    void SetBool(const std::string& name, bool value) override;
    void SetInt(const std::string& name, int value) override;
    void SetFloat(const std::string& name, float value) override;
    void SetString(const std::string& name, const std::string& value) override;

    template <class T>
    std::optional<T> GetObject(const std::string& name) const {
        auto read = TovFramework::ReadRecord<T>(GetString(name));
        if (read.status == TovFramework::RecordReadStatus::Ok) return std::move(read.value);
        return std::nullopt;
    }
    template <class T>
    void SetObject(const std::string& name, const T& record) {
        SetString(name, TovFramework::ToJsonText(record));
    }

    // The pairs of the backup file; none when it is missing or does not decode.
    std::optional<SettingMap> ReadBackup() const;
    // The last load found a save but could use neither the main file nor
    // the backup; what it found was kept aside.
    bool SaveLost() const { return saveLost; }
    // Keeps a copy of the backup beside it, before a started game refreshes it.
    void KeepBackupAside(const std::string& why) const;

private:
    bool RestoreBackup(const std::string& why);
    void ReplaceUnusable(const std::string& why);
    bool SetAside(const std::string& why);
    void KeepDamagedCopy(const std::string& why);
    static std::string AsideName(const std::string& path);
    std::optional<int> ReadNumber(const std::string& name) const;

    std::string filePath;
    std::string backFilePath;
    SettingMap m_Settings;
    SettingFileCodec m_Serializer;
    bool saveBlocked = false;  // the main file could be neither read nor set aside
    bool blockLogged = false;
    bool saveLost = false;
    bool backupRefused = false;  // the last restore found the backup unusable
};

}  // namespace Mossvale
