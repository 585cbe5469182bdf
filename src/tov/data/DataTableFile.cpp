/*
 * Reads table files into rows and writes rows back out as the binary form. Reading has two passes:
 * a cutter records where each row lies, then Read asks the table for a row object per segment,
 * parses it and hands over the full set at the end. Writing runs the other way: AddRow encodes a
 * row and gathers its strings in a shared pool, and Finish joins offset, rows and pool once all
 * rows are in.
 */
#include "tov/data/DataTableFile.h"

#include <algorithm>
#include <unordered_set>

#include "tov/data/ByteReader.h"
#include "tov/data/DataTable.h"

namespace TovFramework {

DataTableRows DataTableFile::CutBinary(std::string_view bytes) {
    DataTableRows out;
    ByteReader reader(bytes);
    const std::int32_t poolOffset = reader.ReadInt32();
    // The offset field fills the first four bytes, so no pool can start before byte 4. In a
    // 20-byte file 4 to 20 pass, while 3 and 21 throw.
    if (poolOffset < 4 || static_cast<std::size_t>(poolOffset) > bytes.size()) {
        throw DataFormatError("string pool offset " + std::to_string(poolOffset) + " is outside the file of " +
                              std::to_string(bytes.size()) + " bytes at byte 0");
    }
    const std::size_t rowsStart = reader.Position();
    reader.Seek(static_cast<std::size_t>(poolOffset));
    const std::int32_t stringCount = reader.Read7BitEncodedInt();
    // File order must be kept, because a row names a string by its position in the pool.
    for (std::int32_t i = 0; i < stringCount; ++i) out.pool.push_back(reader.ReadString());

    reader.Seek(rowsStart);
    const std::int32_t rowCount = reader.Read7BitEncodedInt();
    if (rowCount < 0) throw DataFormatError("negative row count at byte 4");
    for (std::int32_t i = 0; i < rowCount; ++i) {
        const std::int32_t length = reader.Read7BitEncodedInt();
        if (length < 0) {
            throw DataFormatError("row " + std::to_string(i + 1) + " has a negative length at byte " +
                                  std::to_string(reader.Position()));
        }
        const std::size_t offset = reader.Position();
        // The result is dropped; the call only moves the reader on to the next row's length. With
        // lengths 3 and 5, each stored in one byte, the payloads start at bytes 6 and 10.
        reader.ReadBytes(static_cast<std::size_t>(length));
        out.segments.push_back({DataRowSource::Bytes, bytes, offset, static_cast<std::size_t>(length)});
    }
    return out;
}

DataTableRows DataTableFile::CutText(std::string_view text) {
    DataTableRows out;
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a UTF-8 byte-order mark
    std::size_t line = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        ++line;
        if (stop > pos && text[pos] != '#') {
            out.segments.push_back({DataRowSource::Text, text, pos, stop - pos});
            out.lines.push_back(line);
        }
        pos = stop;
        if (pos < text.size()) {
            // A CR LF pair is one line break; taken as two it would double the line numbers.
            const bool crlf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
            pos += crlf ? 2 : 1;
        }
    }
    return out;
}

std::optional<std::string> DataTableFile::Read(DataTableBase& table, std::string_view tableName,
                                               std::string_view content, bool fromBytes) {
    const std::string prefix = "Data table '" + std::string(tableName) + "'";
    DataTableRows cut;
    try {
        cut = fromBytes ? CutBinary(content) : CutText(content);
    } catch (const DataFormatError& e) {
        return prefix + ": " + e.what();
    }
    auto where = [&](std::size_t i) {
        return fromBytes ? " row " + std::to_string(i + 1) : " line " + std::to_string(cut.lines[i]);
    };

    std::vector<std::unique_ptr<DataRowBase>> rows;
    rows.reserve(cut.segments.size());
    std::unordered_set<std::int32_t> ids;
    for (std::size_t i = 0; i < cut.segments.size(); ++i) {
        auto row = table.NewRow();
        std::string error;
        if (!row->ParseDataRow(cut.segments[i], fromBytes ? &cut.pool : nullptr, error)) {
            return prefix + where(i) + ": " + error;
        }
        // The id is known only after the parse. Returning here drops the local rows before SetRows
        // is reached, so the table is not changed.
        if (!ids.insert(row->Id()).second) {
            return prefix + where(i) + ": id " + std::to_string(row->Id()) + " is already in the table";
        }
        rows.push_back(std::move(row));
    }
    std::int32_t duplicate = 0;
    table.SetRows(std::move(rows), duplicate);
    return std::nullopt;
}

// Encodes one row by appending each visited field to `out`. No field names or tags are written, so
// the order of the VisitRow calls is the layout.
class BinaryRowWriter final : public DataRowFields {
public:
    BinaryRowWriter(BinaryTableWriter& table, std::string& out) : table(table), out(out) {}
    void Id(std::int32_t& value) override { Write7BitEncodedInt(out, value); }
    void Int(std::int32_t& value) override { Write7BitEncodedInt(out, value); }
    void String(std::string& value) override { Write7BitEncodedInt(out, table.PoolIndex(value)); }
    void Bool(bool& value) override { out.push_back(value ? 1 : 0); }
    void Float(float& value) override { WriteSingle(out, value); }
    void Vector2(Engine::Vec2& value) override {
        WriteSingle(out, value.x);
        WriteSingle(out, value.y);
    }

private:
    BinaryTableWriter& table;
    std::string& out;
};

// `pool` keeps first-seen order, which fixes the indices, while `poolIndex` stays sorted for the
// binary search. Adding "b", "a", "b" returns 0, 1, 0.
std::int32_t BinaryTableWriter::PoolIndex(const std::string& text) {
    auto it = std::lower_bound(poolIndex.begin(), poolIndex.end(), text,
                               [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (it != poolIndex.end() && it->first == text) return it->second;
    const auto index = static_cast<std::int32_t>(pool.size());
    pool.push_back(text);
    poolIndex.insert(it, {text, index});
    return index;
}

void BinaryTableWriter::AddRow(const DataRowBase& row) {
    std::string payload;
    BinaryRowWriter writer(*this, payload);
    // The walk hands out references to the fields; this walker only reads them.
    const_cast<DataRowBase&>(row).VisitRow(writer);
    rows.push_back(std::move(payload));
}

std::string BinaryTableWriter::Finish() const {
    std::string body;
    Write7BitEncodedInt(body, static_cast<std::int32_t>(rows.size()));
    for (const auto& row : rows) {
        Write7BitEncodedInt(body, static_cast<std::int32_t>(row.size()));
        body += row;
    }
    std::string out;
    // The offset counts from the start of the file, its own four bytes included: a 10-byte body
    // puts the pool at byte 14.
    WriteInt32(out, static_cast<std::int32_t>(4 + body.size()));
    out += body;
    Write7BitEncodedInt(out, static_cast<std::int32_t>(pool.size()));
    for (const auto& text : pool) WriteString(out, text);
    return out;
}

}  // namespace TovFramework
