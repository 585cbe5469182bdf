// The base of every data-table row: its integer Id and ParseDataRow, which
// reads one row segment of either file form through the row's VisitFields.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowFields.h"
#include "tov/data/DataRowSegment.h"

namespace TovFramework {

class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    std::int32_t Id() const { return id; }

    // False for a segment of no known source, or a row that cannot be read;
    // then `error` says which column or byte was wrong.
    bool ParseDataRow(const DataRowSegment& segment, const DataStringPool* pool, std::string& error);
    bool ParseDataRow(const DataRowSegment& segment, const DataStringPool* pool) {
        std::string ignored;
        return ParseDataRow(segment, pool, ignored);
    }

    // Id first, then every column in file order.
    void VisitRow(DataRowFields& fields) {
        fields.Id(id);
        VisitFields(fields);
    }

protected:
    virtual void VisitFields(DataRowFields& fields) = 0;
    // Derived lookups (numbered columns) built once the columns are read.
    virtual void AfterParse() {}

private:
    std::int32_t id = 0;
};

}  // namespace TovFramework
