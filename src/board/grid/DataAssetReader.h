// Reads the board's JSON data assets (layouts, outlines) field by field, so
// that a damaged asset is reported once with the file and the place in it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Mossvale {

class DataAssetReader {
public:
    explicit DataAssetReader(std::string source) : source(std::move(source)) {}

    // The whole document; a syntax error is reported with its line and column.
    std::optional<nlohmann::json> ParseDocument(std::string_view text);
    // An optional member: absent keeps the default; a value of the wrong type fails.
    bool ReadInt(const nlohmann::json& object, const char* key, int& out, const std::string& where);
    // A list member; absent reads as empty.
    const nlohmann::json* ReadList(const nlohmann::json& object, const char* key, const std::string& where);
    // A point written as [x, y(, z)] or {"x": .., "y": ..(, "z": ..)}.
    bool ReadPoint(const nlohmann::json& value, Engine::Vec3& out, bool withZ, const std::string& where);
    bool ExpectObject(const nlohmann::json& value, const std::string& where);

    // Logs the one line of a failed load and answers false.
    bool Fail(const std::string& where, const std::string& what);

    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    std::string source;
};

}  // namespace Mossvale
