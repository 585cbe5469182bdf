// The framework's settings store (Game.Setting): every read and write of a
// setting goes through here to the helper the game configured. Records are
// kept as their JSON text (see RecordJson.h).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tov/data/RecordJson.h"
#include "tov/platform/ISettingHelper.h"

namespace TovFramework {

class SettingComponent : public Engine::Component {
public:
    SettingComponent() = default;
    explicit SettingComponent(std::unique_ptr<ISettingHelper> helper) : helper(std::move(helper)) {}

    void SetHelper(std::unique_ptr<ISettingHelper> newHelper) { helper = std::move(newHelper); }
    ISettingHelper* Helper() const { return helper.get(); }

    int Count() const { return helper ? helper->Count() : -1; }
    bool Load();
    bool Save();
    // The run is ending and the next one loads the file as it is now: from
    // here on the store still answers reads and Load, but refuses every
    // change and save (logged once).
    void Freeze();
    bool Frozen() const { return frozen; }

    std::vector<std::string> GetAllSettingNames() const;
    void GetAllSettingNames(std::vector<std::string>& results) const;
    bool HasSetting(const std::string& name) const { return helper && helper->HasSetting(name); }
    bool RemoveSetting(const std::string& name);
    void RemoveAllSettings();

    bool GetBool(const std::string& name, bool defaultValue = false) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetString(const std::string& name, const std::string& value);

    // The stored record text read as a T, telling a missing key from a damaged one.
    template <class T>
    RecordRead<T> ReadObject(const std::string& name) const {
        return ReadRecord<T>(helper ? helper->GetString(name) : std::nullopt);
    }
    // No record when the key is missing, empty or damaged (damage is logged).
    template <class T>
    std::optional<T> GetObject(const std::string& name) const {
        auto read = ReadObject<T>(name);
        if (read.status == RecordReadStatus::Ok) return std::move(read.value);
        if (read.status == RecordReadStatus::Bad) LogBadObject(name, read.error);
        return std::nullopt;
    }
    template <class T>
    T GetObject(const std::string& name, T defaultObject) const {
        auto record = GetObject<T>(name);
        return record ? std::move(*record) : std::move(defaultObject);
    }
    template <class T>
    void SetObject(const std::string& name, const T& record) {
        SetString(name, ToJsonText(record));
    }

protected:
    // The store loads the settings once when it starts; the answer is not consulted.
    void Start() override;

private:
    static void LogBadObject(const std::string& name, const std::string& error);
    bool Writable();

    std::unique_ptr<ISettingHelper> helper;
    bool frozen = false;
    bool frozenLogged = false;
};

}  // namespace TovFramework
