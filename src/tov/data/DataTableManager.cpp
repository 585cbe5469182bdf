/*
 * Owns the tables, keyed by row type and name, and fills them from files. A queued load goes
 * straight to the resource manager when one is set, and otherwise waits in `pending` for Update;
 * both routes end in Finish, which parses the content and reports through a callback. The direct
 * loads skip queue and callbacks and return the error instead. All routes share ParseDataTable.
 */
#include "tov/data/DataTableManager.h"

#include <algorithm>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "tov/data/ByteReader.h"
#include "tov/data/DataTableFile.h"
#include "tov/data/ResourceManager.h"

namespace TovFramework {

DataTableBase* DataTableManager::CreateDataTable(const DataRowType& type, const std::string& name) {
    Key key{type.type, name};
    auto it = tables.find(key);
    if (it != tables.end()) return it->second.get();
    auto table = type.makeTable(name);
    // Taken before the move below, which leaves `table` null.
    auto* raw = table.get();
    tables.emplace(std::move(key), std::move(table));
    return raw;
}

DataTableBase* DataTableManager::GetDataTable(std::type_index rowType, std::string_view name) const {
    auto it = tables.find(Key{rowType, std::string(name)});
    return it == tables.end() ? nullptr : it->second.get();
}

bool DataTableManager::DestroyDataTable(std::type_index rowType, std::string_view name) {
    return tables.erase(Key{rowType, std::string(name)}) > 0;
}

void DataTableManager::LoadDataTable(DataTableBase& table, std::string tableName, std::string assetPath,
                                     int priority, std::any userData, DataTableLoadCallbacks callbacks) {
    // The load stores the table's key and not its address, so the table may be destroyed while the
    // load waits.
    Pending load{{table.RowType(), table.Name()}, std::move(tableName), std::move(assetPath), priority,
                 nextOrder++,      std::move(userData), std::move(callbacks)};
    if (resources) {
        LoadThroughResources(std::move(load));
        return;
    }
    // Inserting before the first lower priority keeps the queue sorted from high to low and equal
    // priorities in call order. With 5, 3, 3 waiting, a 4 goes second and another 3 goes last.
    auto at = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.priority < priority; });
    pending.insert(at, std::move(load));
}

void DataTableManager::Update() {
    // Loads queued by a callback wait for the next frame.
    std::deque<Pending> now;
    now.swap(pending);
    for (auto& load : now) Answer(load);
}

void DataTableManager::Answer(Pending& load) {
    auto file = assets.Resolve(load.assetPath);
    if (!file) {
        Finish(load, nullptr, "Data table '" + load.tableName + "': asset '" + load.assetPath + "' not found");
        return;
    }
    auto content = Engine::Files::ReadAll(*file);
    if (!content) {
        Finish(load, nullptr, "Data table '" + load.tableName + "': cannot read '" + file->string() + "'");
        return;
    }
    Finish(load, &*content, std::nullopt);
}

void DataTableManager::LoadThroughResources(Pending load) {
    // Must be tested before the move on the next line empties `load`.
    const bool fromBytes = load.assetPath.ends_with(".bytes");
    auto shared = std::make_shared<Pending>(std::move(load));
    // `alive` is owned by this manager alone, so the weak pointer expires with it. The callbacks
    // hold a bare `this` and have to check it before touching a member.
    std::weak_ptr<bool> living = alive;
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, living, shared](const std::string& path, const AssetHandle& asset, float,
                                                const std::any&) {
        if (living.expired()) return;
        // Parsing happens inside this call, so the bytes are unloaded only afterwards. The load's
        // callback also runs in here and may change `resources`, hence the new test below.
        Finish(*shared, &asset->bytes, std::nullopt);
        // The rows hold their own copies; the file's bytes are not needed again.
        if (resources) resources->UnloadAsset(path);
    };
    callbacks.failure = [this, living, shared](const std::string&, LoadResourceStatus, const std::string& error,
                                                const std::any&) {
        if (living.expired()) return;
        Finish(*shared, nullptr, "Data table '" + shared->tableName + "': " + error);
    };
    resources->LoadAsset(shared->assetPath, fromBytes ? AssetType::Bytes : AssetType::Text, shared->priority,
                         std::move(callbacks));
}

// `content` may be null only when `readError` is set, as it is dereferenced on the path without an
// error. The user data is moved out of the load, so each load can be finished once.
void DataTableManager::Finish(Pending& load, const std::string* content, std::optional<std::string> readError) {
    DataTableLoadInfo info{load.tableName, load.assetPath, {}, std::move(load.userData)};
    std::optional<std::string> error = std::move(readError);
    if (!error) {
        // Looked up again by key: a table destroyed and created anew under the same key in the
        // meantime receives the rows.
        auto* table = GetDataTable(load.table.first, load.table.second);
        if (!table) {
            error = "Data table '" + load.tableName + "' was destroyed before it loaded";
        } else {
            error = ParseDataTable(*table, load.tableName, *content, load.assetPath.ends_with(".bytes"));
        }
    }
    if (error) {
        info.errorMessage = *error;
        if (load.callbacks.failure) load.callbacks.failure(info);
    } else if (load.callbacks.success) {
        load.callbacks.success(info);
    }
}

// Reads at once on the caller's stack, past both the queue and the resource manager.
std::optional<std::string> DataTableManager::LoadDataTableNow(DataTableBase& table, std::string_view tableName,
                                                              std::string_view assetPath) const {
    auto file = assets.Resolve(assetPath);
    if (!file) return "Data table '" + std::string(tableName) + "': asset '" + std::string(assetPath) + "' not found";
    return LoadDataTableFromFile(table, tableName, *file);
}

std::optional<std::string> DataTableManager::LoadDataTableFromFile(DataTableBase& table, std::string_view tableName,
                                                                   const std::filesystem::path& file) {
    auto content = Engine::Files::ReadAll(file);
    if (!content) return "Data table '" + std::string(tableName) + "': cannot read '" + file.string() + "'";
    // Only the exact extension ".bytes" selects the binary form: "Box.bytes" is binary, "Box.txt"
    // is text.
    return ParseDataTable(table, tableName, *content, file.extension() == ".bytes");
}

std::optional<std::string> DataTableManager::ParseDataTable(DataTableBase& table, std::string_view tableName,
                                                            std::string_view content, bool fromBytes) {
    return DataTableFile::Read(table, tableName, content, fromBytes);
}

}  // namespace TovFramework
