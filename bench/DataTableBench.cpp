// Reading every shipped data table: the compiled binary form the game loads
// against the text form it is authored in. Files are read once up front, so
// this measures parsing only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/DataTableFile.h"

namespace {

// The type pointer is borrowed from the list RowTypes() answers with, so it holds only while that
// list lives; the content is the file's whole text or bytes, owned here.
struct TableFile {
    const TovFramework::DataRowType* type;
    std::string content;
};

std::vector<TableFile> ReadShipped(bool binary) {
    std::vector<TableFile> out;
    const std::filesystem::path text = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data/GameMain/DataTables";
    const std::filesystem::path compiled = std::filesystem::path(MOSSVALE_GENERATED_DIR) / "GameMain/DataTables";
    for (const auto& type : Mossvale::DataTableExtension::RowTypes()) {
        // The row type's name less its class prefix is the stem of both files, so one list of
        // types finds either form.
        const std::string kind = type.name.substr(Mossvale::DataTableExtension::DataRowClassPrefixName.size());
        auto content = Engine::Files::ReadAll(binary ? compiled / (kind + ".bytes") : text / (kind + ".txt"));
        // A file that cannot be read is left out without an error; the "tables" counter shows how
        // many were found, and the two forms need not cover the same set.
        if (content) out.push_back({&type, std::move(*content)});
    }
    return out;
}

void ParseAll(benchmark::State& state, bool binary) {
    const auto files = ReadShipped(binary);
    if (files.empty()) {
        state.SkipWithError("no shipped tables found (build the data_tables target first)");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            // A fresh table each time, so rows of an earlier pass never pile up or clash; making
            // and freeing it is part of the measured time.
            auto table = file.type->makeTable("");
            // Read answers true on failure here, which ends the whole benchmark rather than timing
            // a partial set.
            if (TovFramework::DataTableFile::Read(*table, "Bench", file.content, binary)) {
                state.SkipWithError("a shipped table does not read");
                return;
            }
            rows += table->Count();
        }
    }
    // Rows are summed over all iterations, as the library expects for a rate: 200 rows a pass over
    // 10 passes gives 2000. The table count is per pass.
    state.SetItemsProcessed(static_cast<std::int64_t>(rows));
    state.counters["tables"] = static_cast<double>(files.size());
}

void BM_ReadShippedTablesBinary(benchmark::State& state) { ParseAll(state, true); }
void BM_ReadShippedTablesText(benchmark::State& state) { ParseAll(state, false); }
BENCHMARK(BM_ReadShippedTablesBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadShippedTablesText)->Unit(benchmark::kMicrosecond);

}  // namespace
