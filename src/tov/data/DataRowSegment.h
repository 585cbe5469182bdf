// One row inside a loaded table file: the whole source (text or bytes) and
// where the row lies in it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TovFramework {

enum class DataRowSource { None, Text, Bytes };

struct DataRowSegment {
    DataRowSource source = DataRowSource::None;
    std::string_view data;  // the whole file
    std::size_t offset = 0;
    std::size_t length = 0;

    std::string_view Row() const { return data.substr(offset, length); }
};

// The string pool of a binary table; absent (null) for a text table.
using DataStringPool = std::vector<std::string>;

}  // namespace TovFramework
