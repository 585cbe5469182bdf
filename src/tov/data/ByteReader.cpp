/*
 * Decodes little-endian numbers and length-prefixed strings from a byte range, and encodes the
 * same forms onto the end of a string. Reads check the remaining length before advancing, and
 * failures go through Fail, which throws. Values are assembled by shifts, so the result does not
 * depend on the host's byte order.
 */
#include "tov/data/ByteReader.h"

#include <bit>
#include <cstring>

namespace TovFramework {

void ByteReader::Fail(std::string_view what) const {
    throw DataFormatError(std::string(what) + " at byte " + std::to_string(base + pos));
}

std::uint8_t ByteReader::ReadByte() {
    if (pos >= bytes.size()) Fail("data ends early");
    return static_cast<std::uint8_t>(bytes[pos++]);
}

std::int32_t ByteReader::ReadInt32() {
    if (Remaining() < 4) Fail("data ends early");
    std::uint32_t value = 0;
    // The cast to an unsigned byte stops sign extension from spilling into higher bits. Bytes 2C
    // 01 00 00 give 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<std::uint8_t>(bytes[pos + i])) << (8 * i);
    pos += 4;
    return static_cast<std::int32_t>(value);
}

std::int64_t ByteReader::ReadInt64() {
    if (Remaining() < 8) Fail("data ends early");
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t(static_cast<std::uint8_t>(bytes[pos + i])) << (8 * i);
    pos += 8;
    return static_cast<std::int64_t>(value);
}

float ByteReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32()));
}

std::int32_t ByteReader::Read7BitEncodedInt() {
    const std::size_t start = pos;
    std::uint32_t value = 0;
    // Five groups of seven bits cover 32 bits. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t b = ReadByte();
        value |= std::uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    // Moves back so that the error names the first byte of the bad number.
    pos = start;
    Fail("7 bit encoded int is invalid.");
}

std::string_view ByteReader::ReadBytes(std::size_t count) {
    if (Remaining() < count) Fail("data ends early");
    // The view points into the source data, so it is valid only while that data lives; ReadString
    // makes a copy.
    auto view = bytes.substr(pos, count);
    pos += count;
    return view;
}

std::string ByteReader::ReadString() {
    const std::int32_t length = Read7BitEncodedInt();
    if (length < 0) Fail("negative string length");
    return std::string(ReadBytes(static_cast<std::size_t>(length)));
}

void ByteReader::Seek(std::size_t position) {
    // A position equal to the size is allowed and means the end. Refusing more keeps Remaining
    // from wrapping below zero.
    if (position > bytes.size()) Fail("offset " + std::to_string(position) + " is outside the data");
    pos = position;
}

void Write7BitEncodedInt(std::string& out, std::int32_t value) {
    // Unsigned, so the shift brings in zeros and the loop ends; a negative value takes five bytes.
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

void WriteInt32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void WriteSingle(std::string& out, float value) {
    WriteInt32(out, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void WriteString(std::string& out, std::string_view text) {
    Write7BitEncodedInt(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
}

}  // namespace TovFramework
