// The settings helper role: the game supplies the class that keeps the
// settings (in memory and on disk); the framework's settings store forwards
// every operation to it.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace TovFramework {

class ISettingHelper {
public:
    virtual ~ISettingHelper() = default;

    // Number of settings; -1 when there is nothing loaded to count.
    virtual int Count() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;

    virtual std::vector<std::string> GetAllSettingNames() const = 0;
    virtual void GetAllSettingNames(std::vector<std::string>& results) const = 0;
    virtual bool HasSetting(const std::string& name) const = 0;
    virtual bool RemoveSetting(const std::string& name) = 0;
    virtual void RemoveAllSettings() = 0;

    virtual bool GetBool(const std::string& name, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& name, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& name, float defaultValue) const = 0;
    // No value when the key is missing.
    virtual std::optional<std::string> GetString(const std::string& name) const = 0;

    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
    virtual void SetString(const std::string& name, const std::string& value) = 0;
};

}  // namespace TovFramework
