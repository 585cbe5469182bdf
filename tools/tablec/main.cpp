// tablec: compiles one text data table into its binary form.
//   tablec <Name>.txt <Name>.bytes
// The row class comes from the file name ("Box" or "Box_Variant" reads DRBox
// rows). The written file is read back and compared row by row before it
// replaces the old one, so a table the game cannot read never ships.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/DataRowFields.h"
#include "tov/data/DataTableFile.h"

namespace {

using TovFramework::DataTableBase;
using TovFramework::DataTableManager;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tablec: %s\n", message.c_str());
    return 1;
}

// Writes every row again and compares the payloads: the text and binary
// forms of each row must hold the same fields.
bool SameRows(const DataTableBase& a, const DataTableBase& b, std::string& error);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: tablec <Name>.txt <Name>.bytes");
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    const std::string tableName = input.stem().string();
    const std::string kind = tableName.substr(0, tableName.find('_'));
    const auto* type = Mossvale::DataTableExtension::FindRowType(kind);
    if (!type) return Fail("Data table '" + tableName + "': no row class '" + std::string(Mossvale::DataTableExtension::DataRowClassPrefixName) + kind + "'");

    auto table = type->makeTable("");
    if (auto error = DataTableManager::LoadDataTableFromFile(*table, tableName, input)) return Fail(*error);

    TovFramework::BinaryTableWriter writer;
    for (auto* row : table->Rows()) writer.AddRow(*row);
    const std::string bytes = writer.Finish();

    auto check = type->makeTable("");
    if (auto error = DataTableManager::ParseDataTable(*check, tableName, bytes, true)) {
        return Fail("compiled form does not read back: " + *error);
    }
    std::string mismatch;
    if (!SameRows(*table, *check, mismatch)) return Fail("Data table '" + tableName + "': " + mismatch);

    if (!Engine::Files::WriteAll(output, bytes, true)) return Fail("cannot write '" + output.string() + "'");
    return 0;
}

namespace {

bool SameRows(const DataTableBase& a, const DataTableBase& b, std::string& error) {
    if (a.Count() != b.Count()) {
        error = "row count " + std::to_string(a.Count()) + " became " + std::to_string(b.Count());
        return false;
    }
    const auto rowsA = a.Rows();
    const auto rowsB = b.Rows();
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        TovFramework::BinaryTableWriter wa, wb;
        wa.AddRow(*rowsA[i]);
        wb.AddRow(*rowsB[i]);
        if (wa.Finish() != wb.Finish()) {
            error = "row " + std::to_string(i + 1) + " (id " + std::to_string(rowsA[i]->Id()) + ") changed when compiled";
            return false;
        }
    }
    return true;
}

}  // namespace
