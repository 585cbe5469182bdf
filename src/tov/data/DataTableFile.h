// Cutting a table file into row segments: the binary form (string-pool
// offset, row records, pool) and the text form (tab-separated lines, "#"
// lines skipped). Also writes the binary form, for the table compiler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tov/data/DataRowBase.h"
#include "tov/data/DataRowSegment.h"

namespace TovFramework {

class DataTableBase;

struct DataTableRows {
    std::vector<DataRowSegment> segments;
    std::vector<std::size_t> lines;  // text form: the 1-based line of each segment
    DataStringPool pool;             // binary form only
};

class DataTableFile {
public:
    // Throw DataFormatError naming the byte offset when the layout is broken.
    static DataTableRows CutBinary(std::string_view bytes);
    static DataTableRows CutText(std::string_view text);
    // Reads every row into the table, or none: the error names the table and
    // the line, row or byte, and the table keeps what it held.
    static std::optional<std::string> Read(DataTableBase& table, std::string_view tableName, std::string_view content,
                                           bool fromBytes);
};

// Collects rows and their pool strings (each distinct string stored once)
// and writes the whole binary file.
class BinaryTableWriter {
public:
    void AddRow(const DataRowBase& row);
    std::string Finish() const;
    std::size_t RowCount() const { return rows.size(); }

private:
    friend class BinaryRowWriter;
    std::int32_t PoolIndex(const std::string& text);

    std::vector<std::string> rows;
    std::vector<std::string> pool;
    std::vector<std::pair<std::string, std::int32_t>> poolIndex;  // sorted by text
};

}  // namespace TovFramework
