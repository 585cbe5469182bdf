// The table compiler run as the build runs it: a good table becomes the
// binary form the game reads; a broken one fails with its name and line and
// leaves no output behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/DataTableFile.h"
#include "tov/data/DataTableManager.h"
#include "TestFolder.h"

namespace {

// The tool is taken from the build tree and the tables from the source tree, both fixed at compile
// time.
const std::filesystem::path Compiler = std::filesystem::path(MOSSVALE_TEST_BINARY_DIR) / "tools/tablec/tablec";
const std::filesystem::path Tests = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "tests/frame_services";

// status is what pclose returns, not the plain exit code, so compare it with 0 and nothing else.
// It is -1 if the command could not be started.
struct Run {
    int status;
    std::string output;
};

// Runs the tool through the shell. The single quotes keep a path with spaces in one argument, and
// 2>&1 sends error messages into the same pipe, since popen captures standard output alone.
Run Compile(const std::filesystem::path& input, const std::filesystem::path& output) {
    const std::string command = "'" + Compiler.string() + "' '" + input.string() + "' '" + output.string() + "' 2>&1";
    Run run{-1, {}};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // The size limits one read, not a line: a longer line arrives in pieces that are joined
        // again.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        // Waits for the tool to end, so the output file is finished when Compile returns.
        run.status = pclose(pipe);
    }
    return run;
}

class TableCompilerTest : public ::testing::Test {
protected:
    // The skip leaves SetUp at once and the test body does not run. TearDown still does, with out
    // empty.
    void SetUp() override {
        if (!std::filesystem::exists(Compiler)) GTEST_SKIP() << "tablec is not built";
        out = TestFolder("mossvale-tablec");
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
    }
    void TearDown() override { std::filesystem::remove_all(out); }
    std::filesystem::path out;
};

TEST_F(TableCompilerTest, WritesTheBinaryFormOfEveryRowClass) {
    // Driven by the list of row classes, so a newly registered class needs a text table of its own
    // in the tests folder, named after the class without its prefix, or this test fails.
    for (const auto& type : Mossvale::DataTableExtension::RowTypes()) {
        const std::string kind = type.name.substr(Mossvale::DataTableExtension::DataRowClassPrefixName.size());
        const auto run = Compile(Tests / "tables" / (kind + ".txt"), out / (kind + ".bytes"));
        ASSERT_EQ(run.status, 0) << kind << ": " << run.output;
        auto bytes = Engine::Files::ReadAll(out / (kind + ".bytes"));
        ASSERT_TRUE(bytes.has_value()) << kind;
        // One table is filled from the text and the other from the compiled bytes. Just their row
        // counts are compared; field values are left to the format tests.
        auto fromText = type.makeTable("");
        auto fromBytes = type.makeTable("");
        ASSERT_EQ(TovFramework::DataTableManager::LoadDataTableFromFile(*fromText, kind, Tests / "tables" / (kind + ".txt")),
                  std::nullopt);
        ASSERT_EQ(TovFramework::DataTableFile::Read(*fromBytes, kind, *bytes, true), std::nullopt) << kind;
        EXPECT_EQ(fromBytes->Count(), fromText->Count()) << kind;
    }
}

TEST_F(TableCompilerTest, ABrokenTableFailsWithItsNameAndLine) {
    const auto run = Compile(Tests / "broken/Order.txt", out / "Order.bytes");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("Data table 'Order' line 3: column 5 'two' is not a valid int"), std::string::npos)
        << run.output;
    // SetUp emptied the folder, so a file here could only come from this run. A leftover output
    // could pass for a finished table.
    EXPECT_FALSE(std::filesystem::exists(out / "Order.bytes"));
}

// The file name decides the row class, so the content does not matter. The message must name the
// class that was looked for.
TEST_F(TableCompilerTest, ATableOfNoKnownRowClassFails) {
    ASSERT_TRUE(Engine::Files::WriteAll(out / "Weather.txt", "\t1\t\tsun\n"));
    const auto run = Compile(out / "Weather.txt", out / "Weather.bytes");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("Mossvale.DRWeather"), std::string::npos) << run.output;
}

}  // namespace
