// Typed values over the engine's player preferences. An array is one string
// preference: the Base64 text of a block whose first byte is the element kind
// and whose elements follow as 4-byte little-endian words. A 64-bit value is
// two int preferences, "<key>_lowBits" and "<key>_highBits".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class PlayerPrefs;
}

namespace TovFramework {

enum class ArrayType : std::uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

class PlayerPrefsX {
public:
    using Prefs = Engine::PlayerPrefs;

    // A missing key reads as an empty array; a damaged block or one of another
    // kind is logged and reads as an empty array too.
    static void SetIntArray(Prefs& prefs, const std::string& key, const std::vector<std::int32_t>& values);
    static std::vector<std::int32_t> GetIntArray(const Prefs& prefs, const std::string& key);
    // A missing key gives `defaultSize` elements of `defaultValue`.
    static std::vector<std::int32_t> GetIntArray(const Prefs& prefs, const std::string& key, std::int32_t defaultValue,
                                                 int defaultSize);
    static void SetFloatArray(Prefs& prefs, const std::string& key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(const Prefs& prefs, const std::string& key);
    static std::vector<float> GetFloatArray(const Prefs& prefs, const std::string& key, float defaultValue,
                                            int defaultSize);
    static void SetBoolArray(Prefs& prefs, const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const Prefs& prefs, const std::string& key);
    static void SetVector2Array(Prefs& prefs, const std::string& key, const std::vector<Engine::Vec2>& values);
    static std::vector<Engine::Vec2> GetVector2Array(const Prefs& prefs, const std::string& key);
    static void SetVector3Array(Prefs& prefs, const std::string& key, const std::vector<Engine::Vec3>& values);
    static std::vector<Engine::Vec3> GetVector3Array(const Prefs& prefs, const std::string& key);
    static void SetColorArray(Prefs& prefs, const std::string& key, const std::vector<Engine::Color>& values);
    static std::vector<Engine::Color> GetColorArray(const Prefs& prefs, const std::string& key);

    static void SetBool(Prefs& prefs, const std::string& key, bool value);
    static bool GetBool(const Prefs& prefs, const std::string& key, bool defaultValue = false);
    static void SetLong(Prefs& prefs, const std::string& key, std::int64_t value);
    // Each half defaults to the matching half of `defaultValue`.
    static std::int64_t GetLong(const Prefs& prefs, const std::string& key, std::int64_t defaultValue = 0);
    static void RemoveLong(Prefs& prefs, const std::string& key);
    static void SetVector2(Prefs& prefs, const std::string& key, Engine::Vec2 value);
    static Engine::Vec2 GetVector2(const Prefs& prefs, const std::string& key);
    static void SetVector3(Prefs& prefs, const std::string& key, Engine::Vec3 value);
    static Engine::Vec3 GetVector3(const Prefs& prefs, const std::string& key);
    static void SetColor(Prefs& prefs, const std::string& key, Engine::Color value);
    static Engine::Color GetColor(const Prefs& prefs, const std::string& key);

    static const char* ArrayTypeName(ArrayType type);
    static std::string ToBase64(const std::string& bytes);
    static bool FromBase64(const std::string& text, std::string& bytes);
};

}  // namespace TovFramework
