// The two row readers: a tab-separated text line and a binary row payload
// with its string pool. Both throw DataFormatError naming the column or byte.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "tov/data/ByteReader.h"
#include "tov/data/DataRowFields.h"
#include "tov/data/DataRowSegment.h"

namespace TovFramework {

class TextRowReader final : public DataRowFields {
public:
    explicit TextRowReader(std::string_view line);

    void Id(std::int32_t& value) override;
    void Int(std::int32_t& value) override;
    void String(std::string& value) override;
    void Bool(bool& value) override;
    void Float(float& value) override;
    void Vector2(Engine::Vec2& value) override;

    // Splits at every tab and strips double quotes from both ends of each column.
    static std::vector<std::string_view> SplitColumns(std::string_view line);
    static bool ParseInt(std::string_view text, std::int32_t& value);
    static bool ParseFloat(std::string_view text, float& value);
    static bool ParseBool(std::string_view text, bool& value);

private:
    std::string_view Next(const char* type);
    [[noreturn]] void Bad(const char* type, std::string_view text) const;

    std::vector<std::string_view> columns;
    std::size_t next = 1;  // column 0 is the comment marker
};

class BinaryRowReader final : public DataRowFields {
public:
    BinaryRowReader(const DataRowSegment& segment, const DataStringPool* pool);

    void Id(std::int32_t& value) override { value = reader.Read7BitEncodedInt(); }
    void Int(std::int32_t& value) override { value = reader.Read7BitEncodedInt(); }
    void String(std::string& value) override;
    void Bool(bool& value) override { value = reader.ReadByte() != 0; }
    void Float(float& value) override { value = reader.ReadSingle(); }
    void Vector2(Engine::Vec2& value) override;

private:
    ByteReader reader;
    const DataStringPool* pool;
};

}  // namespace TovFramework
