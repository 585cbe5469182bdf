/*
 * Reads and checks single values of a JSON asset for a loader, which passes down the path of the
 * place it is at. Failing checks go through Fail, which logs and answers false, so a caller can
 * return at once and leave a single log line. Absent list and integer members are no failure;
 * callers see an empty list or their default.
 */
#include "board/grid/DataAssetReader.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Mossvale {

std::optional<nlohmann::json> DataAssetReader::ParseDocument(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t offset = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        auto before = text.substr(0, offset);
        size_t line = 1 + std::count(before.begin(), before.end(), '\n');
        size_t lineStart = before.rfind('\n');
        size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        Fail("line " + std::to_string(line) + " column " + std::to_string(column), "is not valid JSON");
        return std::nullopt;
    }
}

bool DataAssetReader::ExpectObject(const nlohmann::json& value, const std::string& where) {
    return value.is_object() || Fail(where, "is not an object");
}

bool DataAssetReader::ReadInt(const nlohmann::json& object, const char* key, int& out, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return Fail(where + "." + key, "is not an integer");
    auto value = it->get<long long>();
    // Reading the wider type first lets 3000000000 fail here instead of being cut down to an int.
    if (value < INT32_MIN || value > INT32_MAX) return Fail(where + "." + key, "is out of range");
    out = static_cast<int>(value);
    return true;
}

const nlohmann::json* DataAssetReader::ReadList(const nlohmann::json& object, const char* key,
                                                 const std::string& where) {
    // The shared empty list outlives the call, so its address can be returned and null is left to
    // mean a failed read.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = object.find(key);
    if (it == object.end()) return &empty;
    if (!it->is_array()) {
        Fail(where.empty() ? std::string(key) : where + "." + key, "is not a list");
        return nullptr;
    }
    return &*it;
}

bool DataAssetReader::ReadPoint(const nlohmann::json& value, Engine::Vec3& out, bool withZ, const std::string& where) {
    float xyz[3] = {0, 0, 0};
    const char* names[3] = {"x", "y", "z"};
    const size_t count = withZ ? 3 : 2;
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json* part = nullptr;
        // A list must have exactly the wanted length, but an object may carry further members.
        if (value.is_array() && value.size() == count) {
            part = &value[i];
        } else if (value.is_object() && value.contains(names[i])) {
            part = &value[names[i]];
        }
        if (!part || !part->is_number()) return Fail(where, withZ ? "is not an x, y, z point" : "is not an x, y point");
        xyz[i] = part->get<float>();
    }
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool DataAssetReader::Fail(const std::string& where, const std::string& what) {
    Engine::Log::Error("Data asset '" + source + "': " + where + " " + what + "; the asset is not used.");
    return false;
}

std::optional<std::string> DataAssetReader::ReadFile(const std::filesystem::path& file) {
    auto text = Engine::Files::ReadAll(file);
    if (!text) Engine::Log::Error("Data asset '" + file.string() + "' cannot be read; the asset is not used.");
    return text;
}

}  // namespace Mossvale
