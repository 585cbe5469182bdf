/*
 * Reads typed values out of JSON records without throwing on a missing key or a wrong type. The
 * readers look the key up through Field, check the type before converting, and answer the fallback
 * if either step fails. Vectors and colours share Numbers for their array check.
 */
#include "engine/core/JsonFields.h"

namespace Engine::JsonFields {
namespace {

const nlohmann::json* Field(const nlohmann::json& record, const char* key) {
    // A record that is not an object is treated as having no fields.
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

bool Numbers(const nlohmann::json& value, size_t count) {
    // Longer arrays pass, and just the first count elements are checked.
    if (!value.is_array() || value.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    // The length check leaves six or eight digits, so the pairs read below stay inside the text.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // For "#ff8000", ff gives 255 / 255 = 1, 80 gives 128 / 255 = about 0.502 and 00 gives 0;
        // alpha keeps its preset 1.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only after all digits have parsed, so a failure leaves out as it was.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Vec2 ReadVec2(const nlohmann::json& record, const char* key, Vec2 fallback) {
    const auto* v = Field(record, key);
    if (!v || !Numbers(*v, 2)) return fallback;
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vec3 ReadVec3(const nlohmann::json& record, const char* key, Vec3 fallback) {
    const auto* v = Field(record, key);
    if (!v || !Numbers(*v, 2)) return fallback;
    Vec3 out{(*v)[0].get<float>(), (*v)[1].get<float>(), fallback.z};
    // Two numbers are enough: [3, 4] with a fallback z of 5 gives (3, 4, 5), and so does a third
    // element that is not a number.
    if (Numbers(*v, 3)) out.z = (*v)[2].get<float>();
    return out;
}

Color ReadColor(const nlohmann::json& record, const char* key, Color fallback) {
    const auto* v = Field(record, key);
    if (!v) return fallback;
    if (v->is_string()) {
        Color c;
        return ParseHexColor(v->get<std::string>(), c) ? c : fallback;
    }
    if (!Numbers(*v, 3)) return fallback;
    // Without a fourth number alpha is 1, not the fallback's alpha.
    Color c{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), 1};
    if (Numbers(*v, 4)) c.a = (*v)[3].get<float>();
    return c;
}

float ReadFloat(const nlohmann::json& record, const char* key, float fallback) {
    const auto* v = Field(record, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

int ReadInt(const nlohmann::json& record, const char* key, int fallback) {
    const auto* v = Field(record, key);
    // Fractional numbers are accepted and cut toward zero, so 2.7 reads as 2.
    return v && v->is_number() ? v->get<int>() : fallback;
}

bool ReadBool(const nlohmann::json& record, const char* key, bool fallback) {
    const auto* v = Field(record, key);
    // Numbers and text do not count as booleans: 1 or "true" gives the fallback.
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string ReadString(const nlohmann::json& record, const char* key, const std::string& fallback) {
    const auto* v = Field(record, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

}  // namespace Engine::JsonFields
