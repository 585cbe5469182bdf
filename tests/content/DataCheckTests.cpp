// The data check passes on the shipped content and names each kind of
// damage it is meant to catch, run on a damaged copy of the content.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(MOSSVALE_SOURCE_DIR) / "data" / "GameMain";
const fs::path kCheck = fs::path(MOSSVALE_TEST_BINARY_DIR) / "tools" / "datacheck" / "datacheck";

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome RunCheck(const fs::path& folder) {
    Outcome outcome;
    const std::string command = kCheck.string() + " '" + folder.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Replaces the first occurrence of `from` in a file; the test fails when it is not there.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    Write(file, text);
}

void EditLayout(const fs::path& folder, const std::function<void(nlohmann::json&)>& change) {
    const fs::path file = folder / "Level" / "Tile.asset.json";
    auto layout = nlohmann::json::parse(Read(file));
    change(layout);
    Write(file, layout.dump());
}

nlohmann::json& CellAt(nlohmann::json& layout, int row, int col) { return layout["Levels"][col + row * 30]; }

class DataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kCheck)) << "build the datacheck tool first";
        copy = fs::temp_directory_path() / ("mossvale-datacheck-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(kData, copy, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(copy); }
    fs::path copy;
};

TEST_F(DataCheckTest, ShippedContentIsSound) {
    const auto outcome = RunCheck(kData);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* expected;  // a fragment of the problem line
};

TEST_F(DataCheckTest, NamesEveryKindOfDamage) {
    const fs::path tables = copy / "DataTables";
    const Damage cases[] = {
        {"a building missing from its chain", [&](const fs::path&) { Edit(tables / "Box.txt", "\t1305\t", "\t1399\t"); },
         "chain 1300 misses level 5"},
        {"a box id outside the scheme", [&](const fs::path&) { Edit(tables / "Box.txt", "\t24001\t", "\t25001\t"); },
         "breaks the id scheme"},
        {"two rows with one id", [&](const fs::path&) { Edit(tables / "Box.txt", "\t1202\t", "\t1201\t"); }, "1201 is already"},
        {"an order for something that is no food",
         [&](const fs::path&) { Edit(tables / "Order.txt", "\t1001\tOrder 1 of animal 1\t1\t1601\t", "\t1001\tOrder 1 of animal 1\t1\t1204\t"); },
         "which is not a food"},
        {"a first order the tutorial cannot pay",
         [&](const fs::path&) { Edit(tables / "Order.txt", "\t1001\tOrder 1 of animal 1\t1\t1601\t3\t", "\t1001\tOrder 1 of animal 1\t1\t1601\t9\t"); },
         "the tutorial's first order cannot be paid"},
        {"a dialogue that goes nowhere", [&](const fs::path&) { Edit(tables / "Talk.txt", "\t1100021\t", "\t1100029\t"); },
         "dialogue 1100021 has no Talk row"},
        {"a form without its row", [&](const fs::path&) { Edit(tables / "UIForm.txt", "\t124\t", "\t199\t"); }, "UIForm: no row 124"},
        {"a toast missing from one language",
         [&](const fs::path& folder) { Edit(folder / "Localization" / "French" / "Dictionaries" / "Default.xml", "Key=\"NoSpace\"", "Key=\"NoSpaceX\""); },
         "no text for 'NoSpace'"},
        {"a built-in text repeated in the loaded dictionary",
         [&](const fs::path& folder) {
             Edit(folder / "Localization" / "English" / "Dictionaries" / "Default.xml", "Key=\"NoSpace\"",
                  "Key=\"Splash.Start\"");
         },
         "key 'Splash.Start' is also in the English \"Default\" dictionary"},
        {"a form text with no dictionary entry",
         [&](const fs::path& folder) {
             fs::create_directories(folder / "UI" / "UIForms");
             Write(folder / "UI" / "UIForms" / "CheckForm.prefab.json",
                   R"({"name": "CheckForm", "children": [{"name": "Label", "components": [{"type": "Text", "text": "NoSuchLabel"}]}]})");
         },
         "no text for 'NoSuchLabel' (CheckForm.prefab.json)"},
        {"a piece on a tutorial cell",
         [&](const fs::path& folder) { EditLayout(folder, [](nlohmann::json& l) { CellAt(l, 15, 5)["BoxId"] = 24001; }); },
         "(15, 5): the tutorial puts a key or plant here; it must be empty"},
        {"a witch standing far from the area she guards",
         [&](const fs::path& folder) { EditLayout(folder, [](nlohmann::json& l) { l["Witchs"][10] = {30.0, 18.0, -1.1}; }); },
         "witch point 10 is far from area 11"},
        {"an area drowned",
         [&](const fs::path& folder) {
             EditLayout(folder, [](nlohmann::json& l) {
                 for (auto& cell : l["Levels"]) {
                     if (cell["TileType"] == 20) cell = {{"TileType", 0}, {"BoxId", 0}, {"CutTime", 0}};
                 }
             });
         },
         "area 20 has no land"},
        {"a piece walled in for good",
         [&](const fs::path& folder) {
             EditLayout(folder, [](nlohmann::json& l) {
                 // Fill area 2 completely with trees: none touches empty land and none can be cut.
                 for (auto& cell : l["Levels"]) {
                     if (cell["TileType"] == 2 && cell["BoxId"] == 0) cell["BoxId"] = 24001;
                 }
             });
         },
         "can never be freed"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(copy);
        fs::copy(kData, copy, fs::copy_options::recursive);
        damage.apply(copy);
        const auto outcome = RunCheck(copy);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.output.find(damage.expected), std::string::npos) << outcome.output.substr(0, 2000);
    }
}

}  // namespace
