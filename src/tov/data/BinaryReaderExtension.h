// Reading the engine's small value types from binary table data.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "tov/data/ByteReader.h"

namespace TovFramework {

// Holds one byte per member, 0 to 255, where Engine::Color is read as four floats.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

// Defaults to the identity rotation through w = 1, unlike Vec4, which starts at zero. Equality
// compares members exactly, so q and -q differ though they describe the same rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quaternion&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

// Each call advances the reader by the type's stored size, for example 8 bytes for ReadVector2 and
// 4 for ReadColor32.
class BinaryReaderExtension {
public:
    static Engine::Vec2 ReadVector2(ByteReader& reader);
    static Engine::Vec3 ReadVector3(ByteReader& reader);
    static Vec4 ReadVector4(ByteReader& reader);
    static Quaternion ReadQuaternion(ByteReader& reader);
    static Engine::Rect ReadRect(ByteReader& reader);
    static Engine::Color ReadColor(ByteReader& reader);
    static Color32 ReadColor32(ByteReader& reader);
    // 100-nanosecond ticks since 0001-01-01, as stored.
    static std::int64_t ReadDateTime(ByteReader& reader) { return reader.ReadInt64(); }
};

}  // namespace TovFramework
