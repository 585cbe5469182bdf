// One loaded data table: its rows in file order, looked up by Id.
// DataTable<T> is the typed face that callers use.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "tov/data/DataRowBase.h"

namespace TovFramework {

class DataTableBase {
public:
    virtual ~DataTableBase() = default;

    // The table's variant name ("" for the plain table) and its row class.
    const std::string& Name() const { return name; }
    const std::string& RowTypeName() const { return rowTypeName; }
    std::type_index RowType() const { return rowType; }
    std::size_t Count() const { return rows.size(); }
    bool HasDataRow(std::int32_t id) const { return index.contains(id); }

    virtual std::unique_ptr<DataRowBase> NewRow() const = 0;
    // Every row in file order, untyped (tools and checks).
    std::vector<const DataRowBase*> Rows() const {
        std::vector<const DataRowBase*> out;
        for (const auto& row : rows) out.push_back(row.get());
        return out;
    }

    // Replaces every row at once; false (and nothing changed) on a repeated Id,
    // with `duplicate` set to it.
    bool SetRows(std::vector<std::unique_ptr<DataRowBase>> newRows, std::int32_t& duplicate);
    void RemoveAllDataRows() {
        rows.clear();
        index.clear();
    }

protected:
    DataTableBase(std::string name, std::string rowTypeName, std::type_index rowType)
        : name(std::move(name)), rowTypeName(std::move(rowTypeName)), rowType(rowType) {}

    const DataRowBase* Find(std::int32_t id) const {
        auto it = index.find(id);
        return it == index.end() ? nullptr : rows[it->second].get();
    }

    std::vector<std::unique_ptr<DataRowBase>> rows;

private:
    std::string name;
    std::string rowTypeName;
    std::type_index rowType;
    std::unordered_map<std::int32_t, std::size_t> index;
};

template <class T>
class DataTable final : public DataTableBase {
public:
    DataTable(std::string name, std::string rowTypeName) : DataTableBase(std::move(name), std::move(rowTypeName), typeid(T)) {}

    // None when no row has the id.
    const T* GetDataRow(std::int32_t id) const { return static_cast<const T*>(Find(id)); }

    std::vector<const T*> GetAllDataRows() const {
        std::vector<const T*> out;
        out.reserve(rows.size());
        for (const auto& row : rows) out.push_back(static_cast<const T*>(row.get()));
        return out;
    }

    std::vector<const T*> GetDataRows(const std::function<bool(const T&)>& condition) const {
        std::vector<const T*> out;
        for (const auto& row : rows) {
            const auto* typed = static_cast<const T*>(row.get());
            if (condition(*typed)) out.push_back(typed);
        }
        return out;
    }

    std::unique_ptr<DataRowBase> NewRow() const override { return std::make_unique<T>(); }
};

// A row class by name, so a table can be made from a name found in data.
struct DataRowType {
    std::string name;  // "Mossvale.DRBox"
    std::type_index type;
    std::function<std::unique_ptr<DataTableBase>(std::string tableName)> makeTable;

    template <class T>
    static DataRowType Of(std::string name) {
        return {name, typeid(T), [name](std::string tableName) -> std::unique_ptr<DataTableBase> {
                    return std::make_unique<DataTable<T>>(std::move(tableName), name);
                }};
    }
};

}  // namespace TovFramework
