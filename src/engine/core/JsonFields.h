// Readers for the value types that component records in templates carry:
// vectors as arrays, colours as arrays or "#rrggbb[aa]" text. A missing or
// malformed field keeps the caller's fallback.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine::JsonFields {

Vec2 ReadVec2(const nlohmann::json& record, const char* key, Vec2 fallback);
Vec3 ReadVec3(const nlohmann::json& record, const char* key, Vec3 fallback);
Color ReadColor(const nlohmann::json& record, const char* key, Color fallback);
float ReadFloat(const nlohmann::json& record, const char* key, float fallback);
int ReadInt(const nlohmann::json& record, const char* key, int fallback);
bool ReadBool(const nlohmann::json& record, const char* key, bool fallback);
std::string ReadString(const nlohmann::json& record, const char* key, const std::string& fallback);
// "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace Engine::JsonFields
