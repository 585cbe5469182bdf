// Little-endian reading over a byte range that remembers where it is, for the
// binary table form. Every read that would pass the end throws
// DataFormatError naming the byte offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TovFramework {

class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    // `base` is the offset of `bytes` inside the whole file, so messages can
    // name file offsets.
    explicit ByteReader(std::string_view bytes, std::size_t base = 0) : bytes(bytes), base(base) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    // Signed 32-bit value in 7-bit groups, lowest first; at most five bytes.
    std::int32_t Read7BitEncodedInt();
    // A 7-bit encoded byte length, then that many bytes.
    std::string ReadString();
    std::string_view ReadBytes(std::size_t count);

    std::size_t Position() const { return pos; }
    std::size_t FileOffset() const { return base + pos; }
    void Seek(std::size_t position);
    std::size_t Remaining() const { return bytes.size() - pos; }

private:
    [[noreturn]] void Fail(std::string_view what) const;

    std::string_view bytes;
    std::size_t base;
    std::size_t pos = 0;
};

// The writing side of the same encodings.
void Write7BitEncodedInt(std::string& out, std::int32_t value);
void WriteInt32(std::string& out, std::int32_t value);
void WriteSingle(std::string& out, float value);
void WriteString(std::string& out, std::string_view text);

}  // namespace TovFramework
