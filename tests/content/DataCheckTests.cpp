// The data check passes on the shipped content and names each kind of
// damage it is meant to catch, run on a damaged copy of the content or of
// its art.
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
const fs::path kArt = fs::path(MOSSVALE_SOURCE_DIR) / "data" / "Art";
// The check runs as a separate program, so the tests see just what a user of the tool sees: its
// exit code and its output.
const fs::path kCheck = fs::path(MOSSVALE_TEST_BINARY_DIR) / "tools" / "datacheck" / "datacheck";

struct Outcome {
    // Stays -1 when the tool could not be started or did not end by itself, which matches neither
    // the 0 of a sound copy nor the 1 of a damaged one.
    int exitCode = -1;
    std::string output;
};

// The check of a copy of the content; its art is checked only when `art` is given.
Outcome RunCheck(const fs::path& folder, const fs::path& art = {}) {
    Outcome outcome;
    // The folders are put in single quotes so that the shell keeps a path with spaces in one
    // piece. popen hands over standard output alone, so 2>&1 is needed to catch problem lines
    // written to the error stream.
    const std::string command =
        kCheck.string() + (art.empty() ? " --no-art '" + folder.string() + "'" : " '" + folder.string() + "' '" + art.string() + "'") + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    // pclose waits for the tool and returns a wait status, not the exit code itself. A tool killed
    // by a signal has no exit code and is reported as -1.
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Binary mode keeps line ends as they are, which matters to edits that search across a line break.
// A file that cannot be opened reads as empty text, and Edit then reports the fragment as not
// found.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on its way to the file
// before the tool is started.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Replaces the first occurrence of `from` in a file; the test fails when it is not there.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const auto at = text.find(from);
    // A fatal assertion leaves this function only, not the test that called it. The file then
    // stays as it was, and the caller still goes on to run the check.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    Write(file, text);
}

void EditLayout(const fs::path& folder, const std::function<void(nlohmann::json&)>& change) {
    const fs::path file = folder / "Level" / "Tile.asset.json";
    auto layout = nlohmann::json::parse(Read(file));
    change(layout);
    // The layout is written back without its original spacing. A text edit that relies on that
    // spacing would have to come before this one in the same case.
    Write(file, layout.dump());
}

// The layout is a flat list, row after row with 30 columns: cell (15, 5) is entry 5 + 15 * 30 =
// 455. The result refers into the layout, so assigning to it changes the document.
nlohmann::json& CellAt(nlohmann::json& layout, int row, int col) { return layout["Levels"][col + row * 30]; }

void EditMap(const fs::path& folder, int level, const std::function<void(nlohmann::json&)>& change) {
    const fs::path file = folder / "Level" / ("Level_" + std::to_string(level) + ".asset.json");
    auto map = nlohmann::json::parse(Read(file));
    change(map);
    Write(file, map.dump());
}

// An explore map's cell: only row + col even exist, listed row by row.
nlohmann::json& MapCell(nlohmann::json& map, int row, int col) {
    // Halving skips the cells that do not exist. With 24 columns, row 0 fills entries 0 to 11 and
    // (1, 1) is (24 + 1) / 2 = 12, the next one. A pair with an odd sum would silently land on the
    // entry of another cell.
    return map["Levels"][(row * map["Col"].get<int>() + col) / 2];
}

// The first cell of the map that lists `id`, as (row, col).
std::pair<int, int> Find(nlohmann::json& map, int id) {
    const int rows = map["Row"], cols = map["Col"];
    for (int r = 0; r < rows; ++r) {
        // Starting at 0 in even rows and at 1 in odd ones, then going on by two, visits just the
        // cells that MapCell can address.
        for (int c = r % 2; c < cols; c += 2) {
            for (auto& o : MapCell(map, r, c)["Ids"]) {
                if (o["Id"] == id) return {r, c};
            }
        }
    }
    // No cell lists the id. Callers pass the result straight to MapCell, so they must ask for an
    // id that the map holds.
    return {-1, -1};
}

class DataCheckTest : public ::testing::Test {
protected:
    // Gives each test its own copy of the content to damage, so the source tree stays untouched. A
    // missing tool fails here and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kCheck)) << "build the datacheck tool first";
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        copy = fs::temp_directory_path() / ("mossvale-datacheck-" + std::to_string(::getpid()));
        // A folder left by an interrupted run could carry old damage, and fs::copy without an
        // overwrite option fails on files that already exist.
        fs::remove_all(copy);
        fs::copy(kData, copy, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(copy); }
    fs::path copy;
};

TEST_F(DataCheckTest, ShippedContentIsSound) {
    // Runs on the real content and the real art, not on a copy. The damage tests build on this: a
    // problem found in a damaged copy points to the damage only if the undamaged content passes.
    const auto outcome = RunCheck(kData, kArt);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

// One deliberate break. `apply` gets the root of a fresh copy and changes it; the tool must then
// exit with 1 and print `expected` somewhere in its output.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* expected;  // a fragment of the problem line
};

TEST_F(DataCheckTest, NamesEveryKindOfDamage) {
    // The path remains right for all cases although the folder behind it is deleted and copied
    // anew each time, because its name does not change.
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
             // Renames the NoSpace entry to a key that is built in. The dictionary stays well
             // formed, so the report comes from the clash of keys and not from a parse error.
             Edit(folder / "Localization" / "English" / "Dictionaries" / "Default.xml", "Key=\"NoSpace\"",
                  "Key=\"Splash.Start\"");
         },
         "key 'Splash.Start' is also in the English \"Default\" dictionary"},
        {"a form text with no dictionary entry",
         [&](const fs::path& folder) {
             // Does nothing when the folder is already there, so the case works whether or not the
             // content has any forms.
             fs::create_directories(folder / "UI" / "UIForms");
             // A minimal form: one child with a Text component whose text no dictionary knows. The
             // expected line must name the file as well as the text.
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
                     // The pairs in braces form a new object that replaces the whole cell, so any
                     // piece that stood there goes with the land.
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
                     // Cells that already hold a piece keep it; filling the empty ones leaves no
                     // free cell in the area from which a piece could be reached.
                     if (cell["TileType"] == 2 && cell["BoxId"] == 0) cell["BoxId"] = 24001;
                 }
             });
         },
         "can never be freed"},
        {"a gateway that makes the helper granting everything for nothing",
         [&](const fs::path& folder) {
             // The edit swaps the class name and nothing else, so the scene still parses and the
             // check has to judge the name itself.
             Edit(folder / "Scenes" / "Launcher.scene.json", "TovFramework.DesktopSDKHelper",
                  "TovFramework.DefaultSDKHelper");
         },
         "the gateway on 'Customs' names the platform helper 'TovFramework.DefaultSDKHelper'"},
        {"a gateway that names no helper falls to the default one",
         [&](const fs::path& folder) {
             // The comma before the property is cut with it, which keeps the JSON valid. The
             // fragment must match the line break and the five spaces of the file exactly. The
             // expected helper is the one from the case above, now reached by leaving the name
             // out.
             Edit(folder / "Scenes" / "Launcher.scene.json", ",\n     \"sdkHelperTypeName\": \"TovFramework.DesktopSDKHelper\"", "");
         },
         "names the platform helper 'TovFramework.DefaultSDKHelper'"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        // Starting from clean content each time keeps damages from adding up, so a problem cannot
        // come from an earlier case.
        fs::remove_all(copy);
        fs::copy(kData, copy, fs::copy_options::recursive);
        damage.apply(copy);
        const auto outcome = RunCheck(copy);
        // Asks for exactly 1, so a tool that failed to start or crashed does not pass as one that
        // found a problem.
        EXPECT_EQ(outcome.exitCode, 1);
        // The whole output is searched; the cut to 2000 characters only keeps the failure message
        // readable.
        EXPECT_NE(outcome.output.find(damage.expected), std::string::npos) << outcome.output.substr(0, 2000);
    }
}

TEST_F(DataCheckTest, NamesEveryBrokenExploreRule) {
    const fs::path tables = copy / "DataTables";
    // The table edits below search for several columns at once, tabs included. Edit takes the
    // first match in the file, so a fragment must be long enough to hit the intended row before
    // any other.
    const fs::path obstacles = tables / "Obstacle.txt";
    const fs::path boxes = tables / "ExploreBox.txt";
    // Turns a change of the level 1 map into a damage step. The change is captured by value
    // because it runs in the loop at the end, long after map1 has returned.
    auto map1 = [&](std::function<void(nlohmann::json&)> change) { return [change](const fs::path& f) { EditMap(f, 1, change); }; };
    // The first case rests on half of the grid's cells existing: 46 x 24 / 2 = 552. One entry
    // erased leaves 551, which no longer fits the grid.
    const Damage cases[] = {
        {"a map missing a cell", map1([](nlohmann::json& m) { m["Levels"].erase(m["Levels"].size() - 1); }),
         "cells where a 46 x 24 grid has 552"},
        {"a cell of an area the map lacks", map1([](nlohmann::json& m) { m["Levels"][100]["TileType"] = 7; }),
         "is area 7 of a map of 6 areas"},
        {"too many areas", map1([](nlohmann::json& m) { m["AreaNum"] = 12; }), "is 12, not 1 to 11"},
        {"an area without cells",
         map1([](nlohmann::json& m) {
             // The map has 6 areas with one monster post each. Going to 8 with two more posts
             // keeps those numbers in step, so areas 7 and 8 lack nothing but cells.
             m["AreaNum"] = 8;
             m["Witchs"].push_back({0, 0, 0});
             m["Witchs"].push_back({0, 0, 0});
         }),
         "area 7 has no cells"},
        {"a missing monster post", map1([](nlohmann::json& m) { m["Witchs"].erase(5); }), "holds 5 monster posts"},
        {"the cat on an obstacle",
         map1([](nlohmann::json& m) {
             // The outer braces make a list and the pairs inside make an object, so the cat's cell
             // now lists exactly one obstacle.
             MapCell(m, m["CatPos"][0], m["CatPos"][1])["Ids"] = {{{"Id", 1001}, {"Pos", {0, 0, 0}}}};
         }),
         "CatPos is not an obstacle-free cell of area 1"},
        {"the finding arrows aimed at no permanent resource",
         map1([](nlohmann::json& m) { MapCell(m, m["MagicPos"][0], m["MagicPos"][1])["Ids"][0]["Id"] = 1001; }),
         "MagicPos holds no permanent resource"},
        {"an obstacle without a row",
         map1([](nlohmann::json& m) { MapCell(m, m["MagicPos"][0], m["MagicPos"][1])["Ids"][0]["Id"] = 4444; }),
         "obstacle 4444 has no Obstacle row"},
        {"a second house",
         map1([](nlohmann::json& m) {
             // An obstacle already on the map is renumbered instead of a new one being added, so
             // the cells and the length of their lists stay the same.
             auto [r, c] = Find(m, 2001);
             MapCell(m, r, c)["Ids"][0]["Id"] = 9001;
         }),
         "holds the house 9001 2 times"},
        {"a house across two areas",
         map1([](nlohmann::json& m) {
             auto [r, c] = Find(m, 9001);
             // Two columns to the right is the next existing cell of the same row, since row + col
             // must stay even. It moves to area 5 while the house's own cell keeps its area.
             MapCell(m, r, c + 2)["TileType"] = 5;
         }),
         "the house's cells lie in more than one area"},
        {"an obstacle under the house",
         map1([](nlohmann::json& m) {
             auto [r, c] = Find(m, 9001);
             // One row down and one column right keeps row + col even, so this is a real cell. The
             // house covers it although its id is listed in another one.
             MapCell(m, r + 1, c + 1)["Ids"] = {{{"Id", 1001}, {"Pos", {0, 0, 0}}}};
         }),
         "lies under the house and lists an obstacle"},
        {"too few small cursed objects",
         map1([](nlohmann::json& m) {
             for (int n = 0; n < 2; ++n) {
                 // The search is repeated in each round because the previous hit is no longer an
                 // 8001. After two rounds 2 small cursed objects are left, one short of the 3
                 // needed.
                 auto [r, c] = Find(m, 8001);
                 MapCell(m, r, c)["Ids"][0]["Id"] = 1001;
             }
         }),
         "holds 2 small cursed objects; the second target needs 3"},
        {"an obstacle walling the cat in",
         map1([](nlohmann::json& m) {
             const int r = m["CatPos"][0], c = m["CatPos"][1];
             // With only even row + col cells on the map, the four diagonal steps lead to the
             // nearest neighbours. Blocking them all closes the ring around the cat.
             for (auto [dr, dc] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
                 // Cells of type 0 belong to no area and are left alone.
                 if (MapCell(m, r + dr, c + dc)["TileType"] != 0) {
                     MapCell(m, r + dr, c + dc)["Ids"] = {{{"Id", 6002}, {"Pos", {0, 0, 0}}}};
                 }
             }
         }),
         "obstacles never come in reach"},
        {"a resource dropping another level's thorn item",
         [&](const fs::path&) { Edit(obstacles, "\t3\t2\t4001\t2,4\t", "\t3\t2\t4002\t2,4\t"); },
         "resource 5001 drops 4002, not the level's thorn item 4001"},
        {"a weed dropping a stone's item", [&](const fs::path&) { Edit(obstacles, "\t1\t1\t1001\t1,3\t", "\t1\t1\t3001\t1,3\t"); },
         "Obstacle 1001: drops 3001 of another family than its index"},
        {"a weed of another index", [&](const fs::path&) { Edit(obstacles, "Obs_Deposit_4002\t2\t", "Obs_Deposit_4002\t1\t"); },
         "a weed, stone or tree has index 1, 2 or 3"},
        {"a resource dropping no item", [&](const fs::path&) { Edit(obstacles, "\t3\t2\t4002\t2,4\t", "\t3\t2\t4003\t2,4\t"); },
         "drops 4003, which is no explore item"},
        {"an energy source paying an unknown kind",
         [&](const fs::path&) { Edit(obstacles, "Obs_Energy_1\t5\t1\t1\t", "Obs_Energy_1\t5\t1\t7\t"); },
         "an energy source pays reward kind 1 to 4"},
        {"negative energy", [&](const fs::path&) { Edit(obstacles, "Obs_Weed_2\t1\t2\t", "Obs_Weed_2\t1\t-2\t"); },
         "costs negative energy"},
        {"a count range backwards", [&](const fs::path&) { Edit(obstacles, "3,6", "6,3"); },
         "runs backwards"},
        {"a deposit dropping a box without a row",
         [&](const fs::path&) { Edit(obstacles, "\t106001\t1,3\t103001", "\t177001\t1,3\t103001"); },
         "box id 177001 has no ExploreBox row"},
        {"a curse asking for a target box", [&](const fs::path&) { Edit(obstacles, "\t105002\t1,1\t", "\t106002\t1,1\t"); },
         "a curse asks (first drop) for a magic or a remove box"},
        {"a bridge id of no bridge", [&](const fs::path&) { Edit(obstacles, "Obs_Energy_4\t5\t", "Obs_Energy_4\t9\t"); },
         "a bridge has an id above 90000"},
        {"an obstacle without an outline",
         [&](const fs::path& f) { Edit(f / "Level" / "LevelCollider.asset.json", "{\"BoxId\":9001,", "{\"BoxId\":9999,"); },
         "Obstacle 9001: has no outline"},
        {"the deposit task's obstacle of another kind",
         [&](const fs::path&) { Edit(obstacles, "Obs_Deposit_4001\t2\t", "Obs_Deposit_4001\t3\t"); },
         "the deposit of star task 11 4001 is not an obstacle of kind 2"},
        {"a magic ball beyond the damage table", [&](const fs::path&) { Edit(boxes, "Magic_5\tTrue\t2\tFalse", "Magic_5\tTrue\t2\tTrue"); },
         "merges into 102006, which has no row"},
        {"gold of another kind", [&](const fs::path&) { Edit(boxes, "Gold_1\tTrue\t3\t", "Gold_1\tTrue\t2\t"); },
         "a magic ball is 102001 to 102005"},
        {"a cat that takes dropped boxes", [&](const fs::path&) { Edit(boxes, "ExCat\tFalse", "ExCat\tTrue"); },
         "CanMove and CanMerge are false"},
        {"a first target that merges on",
         [&](const fs::path&) { Edit(boxes, "ExRose_6\tTrue\t5\tFalse", "ExRose_6\tTrue\t5\tTrue"); },
         "is a Normal box that does not merge"},
        {"a target that cannot be made", [&](const fs::path&) { Edit(boxes, "ExMagic_3\tTrue\t1\tTrue", "ExMagic_3\tTrue\t1\tFalse"); },
         "target 101004 cannot be made"},
        {"an odd area count for a two-step target", map1([](nlohmann::json& m) {
             // Raises the 6 areas to 7 and adds one post to match, so that the odd count is what
             // the check has to object to.
             m["AreaNum"] = 7;
             m["Witchs"].push_back({0, 0, 0});
         }),
         "not halfway between whole numbers"},
        {"a box id that is an obstacle id", [&](const fs::path&) { Edit(obstacles, "\t91002\tIce Bridge", "\t101001\tIce Bridge"); },
         "shares its id with an Obstacle row"},
        {"the first target's dialogue missing", [&](const fs::path&) { Edit(tables / "Talk.txt", "\t2001501\t", "\t2001599\t"); },
         "the first target's dialogue 2001501 has no Talk row"},
        {"an item name missing from one language",
         [&](const fs::path& f) { Edit(f / "Localization" / "German" / "Dictionaries" / "Default.xml", "Key=\"Firework\"", "Key=\"Firework2\""); },
         "no text for 'Firework'"},
        {"an obstacle name missing from one language",
         [&](const fs::path& f) { Edit(f / "Localization" / "Korean" / "Dictionaries" / "Default.xml", "Key=\"Obs_9001\"", "Key=\"Obs_9001x\""); },
         "no text for 'Obs_9001'"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(copy);
        fs::copy(kData, copy, fs::copy_options::recursive);
        damage.apply(copy);
        // No art folder is given, so RunCheck passes --no-art and the result depends on the
        // content copy alone.
        const auto outcome = RunCheck(copy);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.output.find(damage.expected), std::string::npos) << outcome.output.substr(0, 2000);
    }
}

TEST_F(DataCheckTest, NamesMissingAndUndrawableArt) {
    // Appending to the string makes a folder next to the content copy, not inside it. TearDown
    // does not reach it, which is why the test removes it itself at the end.
    const fs::path art = copy.string() + "-art";
    // Just the opening tag. Each case adds its own body and closing tag, and the case for broken
    // XML leaves both out.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)";
    // The last case needs a file system that tells upper from lower case. On one that does not,
    // the copy's target would already exist and copy_file would throw.
    const Damage cases[] = {
        {"a piece without its file", [](const fs::path& a) { fs::remove(a / "pieces" / "Build_1_3.svg"); },
         "sprite 'Build_1_3' has no art file (Box 1303)"},
        {"an area's ground without its file", [](const fs::path& a) { fs::remove(a / "island" / "Ground_Grass_5_Light.svg"); },
         "sprite 'Ground_Grass_5_Light' has no art file (the ground of land 5)"},
        {"a file that is not XML", [&](const fs::path& a) { Write(a / "pieces" / "Build_1_2.svg", svg + "<rect"); },
         "pieces/Build_1_2.svg: not XML"},
        {"text, which the loader does not draw",
         [&](const fs::path& a) { Write(a / "pieces" / "Build_1_2.svg", svg + "<text x=\"5\" y=\"50\">Hut</text></svg>"); },
         "pieces/Build_1_2.svg: <text> is not drawn by the game's loader"},
        {"a filter, which the loader does not draw",
         [&](const fs::path& a) {
             // The rectangle itself could be drawn, so the filter in its style is the one thing to
             // report.
             Write(a / "pieces" / "Build_1_2.svg", svg + "<rect width=\"50\" height=\"50\" style=\"filter:blur(2px)\"/></svg>");
         },
         "style property 'filter' is not drawn"},
        {"a gradient the file lacks",
         [&](const fs::path& a) { Write(a / "pieces" / "Build_1_2.svg", svg + "<rect width=\"50\" height=\"50\" fill=\"url(#sky)\"/></svg>"); },
         "fill 'url(#sky)' names no gradient of this file"},
        {"a drawing with nothing in it", [&](const fs::path& a) { Write(a / "pieces" / "Build_1_2.svg", svg + "</svg>"); },
         "pieces/Build_1_2.svg: the loader draws nothing of it"},
        {"two files for one sprite",
         [](const fs::path& a) { fs::copy_file(a / "pieces" / "Build_1_2.svg", a / "island" / "Build_1_2.svg"); },
         "names the same sprite as"},
        {"two files whose names differ only in case",
         [](const fs::path& a) { fs::copy_file(a / "pieces" / "Build_1_2.svg", a / "pieces" / "build_1_2.svg"); },
         "only in case"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(art);
        fs::copy(kArt, art, fs::copy_options::recursive);
        damage.apply(art);
        // The shipped content is paired with the damaged art, the reverse of the tests above, so a
        // problem can only stem from the drawings.
        const auto outcome = RunCheck(kData, art);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.output.find(damage.expected), std::string::npos) << outcome.output.substr(0, 2000);
    }
    // A case that throws skips this line; the removal at the top of the loop clears what is left
    // under the same name.
    fs::remove_all(art);
}

}  // namespace
