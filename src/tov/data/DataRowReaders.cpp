/*
 * Supplies the columns of a row, one per call, from either a tab-separated line or a binary
 * payload. The text reader splits the whole line at construction and then steps through the
 * columns with Next; the binary reader decodes straight from the bytes as it goes. Neither form is
 * matched by name, so calls must follow the file's column order, with Id first.
 */
#include "tov/data/DataRowReaders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace TovFramework {

namespace {

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Strips every quote at either end, not just one pair; quotes inside the text stay.
std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

}  // namespace

TextRowReader::TextRowReader(std::string_view line) : columns(SplitColumns(line)) {}

// The views point into the line, which must outlive them. Empty columns are kept so that later
// positions do not shift: "a", tab, tab, "b" gives three columns, and an empty line gives one
// empty column.
std::vector<std::string_view> TextRowReader::SplitColumns(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(TrimQuotes(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return out;
}

bool TextRowReader::ParseInt(std::string_view text, std::int32_t& value) {
    text = TrimSpaces(text);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, though value already
    // holds 12. A number too large for 32 bits fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

bool TextRowReader::ParseFloat(std::string_view text, float& value) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // Reads a dot as the decimal point whatever the locale, and accepts exponents such as "1e3".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Takes only the words true and false, in any letter case; "1", "0" and an empty column are
// refused and leave value alone.
bool TextRowReader::ParseBool(std::string_view text, bool& value) {
    text = TrimSpaces(text);
    auto equalsIgnoreCase = [&](std::string_view word) {
        return std::ranges::equal(text, word, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (equalsIgnoreCase("true")) {
        value = true;
        return true;
    }
    if (equalsIgnoreCase("false")) {
        value = false;
        return true;
    }
    return false;
}

std::string_view TextRowReader::Next(const char* type) {
    if (next >= columns.size()) {
        throw DataFormatError("column " + std::to_string(next) + " (" + type + ") is missing; the line has " +
                              std::to_string(columns.size()) + " columns");
    }
    // Advances before the caller parses, which is why Bad reports next - 1.
    return columns[next++];
}

void TextRowReader::Bad(const char* type, std::string_view text) const {
    throw DataFormatError("column " + std::to_string(next - 1) + " '" + std::string(text) + "' is not a valid " + type);
}

void TextRowReader::Id(std::int32_t& value) {
    // Restarts the walk at column 1. With columns "", "1001", "note", "5", the Id is 1001 and the
    // next read returns "5".
    next = 1;
    const auto text = Next("id");
    if (!ParseInt(text, value)) Bad("id", text);
    next = 3;  // column 2 is a remark
}

void TextRowReader::Int(std::int32_t& value) {
    const auto text = Next("int");
    if (!ParseInt(text, value)) Bad("int", text);
}

// Taken as split, without trimming spaces; an empty column is a valid empty string.
void TextRowReader::String(std::string& value) { value = std::string(Next("string")); }

void TextRowReader::Bool(bool& value) {
    const auto text = Next("bool");
    if (!ParseBool(text, value)) Bad("bool", text);
}

void TextRowReader::Float(float& value) {
    const auto text = Next("float");
    if (!ParseFloat(text, value)) Bad("float", text);
}

void TextRowReader::Vector2(Engine::Vec2& value) {
    const auto text = Next("2-vector");
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) Bad("2-vector", text);
    auto rest = text.substr(comma + 1);
    // Drops anything after a second comma: "1.5, 2, 9" gives x = 1.5 and y = 2. Spaces are trimmed
    // by ParseFloat.
    rest = rest.substr(0, rest.find(','));
    if (!ParseFloat(text.substr(0, comma), value.x) || !ParseFloat(rest, value.y)) Bad("2-vector", text);
}

// Passing the row's offset as the base makes errors name positions in the whole file: a fault 3
// bytes into a row at 120 is reported at byte 123.
BinaryRowReader::BinaryRowReader(const DataRowSegment& segment, const DataStringPool* pool)
    : reader(segment.Row(), segment.offset), pool(pool) {}

void BinaryRowReader::String(std::string& value) {
    // Saved before the index is read, so the message points at its first byte.
    const std::size_t at = reader.FileOffset();
    const std::int32_t index = reader.Read7BitEncodedInt();
    // A null pool counts as empty, so any string column then throws.
    if (!pool || index < 0 || static_cast<std::size_t>(index) >= pool->size()) {
        throw DataFormatError("string pool index " + std::to_string(index) + " is outside the pool of " +
                              std::to_string(pool ? pool->size() : 0) + " at byte " + std::to_string(at));
    }
    value = (*pool)[static_cast<std::size_t>(index)];
}

void BinaryRowReader::Vector2(Engine::Vec2& value) {
    value.x = reader.ReadSingle();
    value.y = reader.ReadSingle();
}

}  // namespace TovFramework
