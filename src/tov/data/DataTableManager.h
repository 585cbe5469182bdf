// The data-table manager: tables made by row class and variant name, filled
// from a table file's text or binary form. Queued loads go through the
// resource manager when one is set (else through a queue of its own) and are
// answered on a later frame; the direct forms serve tools and tests.
#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "tov/data/DataTable.h"

namespace Engine {
class AssetPaths;
}

namespace TovFramework {

class ResourceManager;

struct DataTableLoadInfo {
    std::string tableName;  // the full name, "Box" or "Box_Variant"
    std::string assetPath;
    std::string errorMessage;  // failures only
    std::any userData;
};

struct DataTableLoadCallbacks {
    std::function<void(const DataTableLoadInfo&)> success;
    std::function<void(const DataTableLoadInfo&)> failure;
};

class DataTableManager {
public:
    explicit DataTableManager(const Engine::AssetPaths& assets) : assets(assets) {}
    DataTableManager(const DataTableManager&) = delete;
    DataTableManager& operator=(const DataTableManager&) = delete;

    // From now on loads are read by this resource manager (null: by the own queue).
    void SetResourceManager(ResourceManager* manager) { resources = manager; }

    // An existing table of the same row class and name is returned as it is.
    DataTableBase* CreateDataTable(const DataRowType& type, const std::string& name = "");
    template <class T>
    DataTable<T>* CreateDataTable(const std::string& name = "") {
        return static_cast<DataTable<T>*>(CreateDataTable(DataRowType::Of<T>(typeid(T).name()), name));
    }

    DataTableBase* GetDataTable(std::type_index rowType, std::string_view name = "") const;
    template <class T>
    DataTable<T>* GetDataTable(std::string_view name = "") const {
        return static_cast<DataTable<T>*>(GetDataTable(typeid(T), name));
    }
    bool HasDataTable(std::type_index rowType, std::string_view name = "") const {
        return GetDataTable(rowType, name) != nullptr;
    }
    bool DestroyDataTable(std::type_index rowType, std::string_view name = "");
    std::size_t Count() const { return tables.size(); }

    // Queues a load of `assetPath` (".bytes" is the binary form, anything else
    // text) into the table, answered at a later Update, higher priority first.
    void LoadDataTable(DataTableBase& table, std::string tableName, std::string assetPath, int priority,
                       std::any userData, DataTableLoadCallbacks callbacks);
    std::size_t PendingCount() const { return pending.size(); }
    void Update();

    // Direct loads: the error message, or none when every row was read.
    std::optional<std::string> LoadDataTableNow(DataTableBase& table, std::string_view tableName,
                                                std::string_view assetPath) const;
    static std::optional<std::string> LoadDataTableFromFile(DataTableBase& table, std::string_view tableName,
                                                            const std::filesystem::path& file);
    // Reads every row, or none of them: a failed parse leaves the table as it was.
    static std::optional<std::string> ParseDataTable(DataTableBase& table, std::string_view tableName,
                                                     std::string_view content, bool fromBytes);

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Pending {
        Key table;
        std::string tableName;
        std::string assetPath;
        int priority;
        std::uint64_t order;
        std::any userData;
        DataTableLoadCallbacks callbacks;
    };

    void Answer(Pending& load);
    void LoadThroughResources(Pending load);
    // Parses what was read and calls the load's callback.
    void Finish(Pending& load, const std::string* content, std::optional<std::string> readError);

    const Engine::AssetPaths& assets;
    std::map<Key, std::unique_ptr<DataTableBase>> tables;
    std::deque<Pending> pending;
    std::uint64_t nextOrder = 0;
    ResourceManager* resources = nullptr;
    // Answers that arrive after this manager is gone are dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace TovFramework
