/*
 * Reads small value types as runs of consecutive fields from a ByteReader, moving its position
 * past what was read. The three other types made of four floats go through ReadVector4 and so
 * share its layout. A short read throws from the ByteReader, with the fields before it already
 * consumed.
 */
#include "tov/data/BinaryReaderExtension.h"

namespace TovFramework {

Engine::Vec2 BinaryReaderExtension::ReadVector2(ByteReader& reader) {
    // Reading into a local first fixes the order in which the bytes are consumed: x, then y.
    const float x = reader.ReadSingle();
    return {x, reader.ReadSingle()};
}

Engine::Vec3 BinaryReaderExtension::ReadVector3(ByteReader& reader) {
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    return {x, y, reader.ReadSingle()};
}

Vec4 BinaryReaderExtension::ReadVector4(ByteReader& reader) {
    Vec4 v;
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    v.z = reader.ReadSingle();
    v.w = reader.ReadSingle();
    return v;
}

Quaternion BinaryReaderExtension::ReadQuaternion(ByteReader& reader) {
    const Vec4 v = ReadVector4(reader);
    return {v.x, v.y, v.z, v.w};
}

Engine::Rect BinaryReaderExtension::ReadRect(ByteReader& reader) {
    const Vec4 v = ReadVector4(reader);
    return {v.x, v.y, v.z, v.w};
}

Engine::Color BinaryReaderExtension::ReadColor(ByteReader& reader) {
    const Vec4 v = ReadVector4(reader);
    return {v.x, v.y, v.z, v.w};
}

Color32 BinaryReaderExtension::ReadColor32(ByteReader& reader) {
    Color32 c;
    c.r = reader.ReadByte();
    c.g = reader.ReadByte();
    c.b = reader.ReadByte();
    c.a = reader.ReadByte();
    return c;
}

}  // namespace TovFramework
