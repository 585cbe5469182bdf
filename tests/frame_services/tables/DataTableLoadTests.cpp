// Loading tables by name through the manager: name rules, asset paths, the
// answer on a later frame, failures, and the value parsers.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/AssetUtility.h"
#include "engine/core/Time.h"
#include "tov/data/DataTableFile.h"
#include "tov/data/ResourceManager.h"
#include "TestFolder.h"

using namespace TovFramework;
using namespace Mossvale;

namespace {

// Built from the source directory given at compile time, so the tests find their tables whatever
// the working directory is.
const std::filesystem::path Fixtures = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "tests/frame_services/tables";

class DataTableLoadTest : public ::testing::Test {
protected:
    // Gives each test a fresh folder with two roots, data and generated. The folder is removed
    // first because copy_file throws when the target exists, as it would after a run that was cut
    // short. Box_Winter.txt is a copy of Box.txt, so both hold the same rows. The generated root
    // is named here but not created; the test that needs it does that.
    void SetUp() override {
        root = TestFolder("mossvale-tables");
        std::filesystem::remove_all(root);
        tables = root / "data/GameMain/DataTables";
        std::filesystem::create_directories(tables);
        std::filesystem::copy_file(Fixtures / "Box.txt", tables / "Box.txt");
        std::filesystem::copy_file(Fixtures / "Box.txt", tables / "Box_Winter.txt");
        assets = std::make_unique<Engine::AssetPaths>(root / "data", root / "generated");
        manager = std::make_unique<DataTableManager>(*assets);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Loads a table by name, recording how it was answered.
    void Load(const std::string& name, bool fromBytes) {
        // The name goes in twice, as the table to load and as the user data, so the success
        // callback can tell which load was answered. The callbacks write into the fixture's lists
        // through this.
        DataTableExtension::LoadDataTable(*manager, name, fromBytes, name,
                                          {[this](const DataTableLoadInfo& info) {
                                               // any_cast throws if the user data comes back as
                                               // another type than the std::string that went in.
                                               succeeded.push_back(std::any_cast<std::string>(info.userData));
                                               paths.push_back(info.assetPath);
                                           },
                                           [this](const DataTableLoadInfo& info) {
                                               failed.push_back(info.errorMessage);
                                               paths.push_back(info.assetPath);
                                           }});
    }

    std::filesystem::path root, tables;
    std::unique_ptr<Engine::AssetPaths> assets;
    // Declared after assets, which it was built on, so it is destroyed first.
    std::unique_ptr<DataTableManager> manager;
    std::vector<std::string> succeeded, failed, paths;
};

// The flag is the one Load passes as fromBytes: true gives .bytes, false gives .txt.
TEST_F(DataTableLoadTest, AssetPathsOfBothForms) {
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Box", true), "Assets/GameMain/DataTables/Box.bytes");
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Box", false), "Assets/GameMain/DataTables/Box.txt");
}

// The table itself exists as soon as the load is asked for, but stays empty until Update reads the
// file and calls back. Code that uses a table right after the request therefore finds no rows
// rather than no table.
TEST_F(DataTableLoadTest, ALoadIsAnsweredAtTheNextUpdateNotBefore) {
    Load("Box", false);
    EXPECT_TRUE(succeeded.empty());
    EXPECT_EQ(manager->GetDataTable<DRBox>()->Count(), 0u);
    manager->Update();
    EXPECT_EQ(succeeded, (std::vector<std::string>{"Box"}));
    EXPECT_EQ(paths, (std::vector<std::string>{"Assets/GameMain/DataTables/Box.txt"}));
    const auto* table = manager->GetDataTable<DRBox>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetDataRow(9001)->Type(), 9);
    EXPECT_EQ(table->GetDataRow(4242), nullptr);
}

// Only the text form of Box lies under data, so a load of the .bytes path can succeed only from
// the generated root. The compiled file is made here from the fixture's own text table, by the
// same writer the format tests use.
TEST_F(DataTableLoadTest, TheGameLoadsTheCompiledFormFirst) {
    DataTable<DRBox> text("", "DRBox");
    ASSERT_EQ(DataTableManager::LoadDataTableFromFile(text, "Box", tables / "Box.txt"), std::nullopt);
    BinaryTableWriter writer;
    for (const auto* row : text.Rows()) writer.AddRow(*row);
    // WriteAll comes after this because the generated folders do not exist yet.
    std::filesystem::create_directories(root / "generated/GameMain/DataTables");
    ASSERT_TRUE(Engine::Files::WriteAll(root / "generated/GameMain/DataTables/Box.bytes", writer.Finish()));

    Load("Box", true);
    manager->Update();
    ASSERT_EQ(succeeded.size(), 1u);
    // One known value is enough to show that the strings came through the pool.
    EXPECT_EQ(manager->GetDataTable<DRBox>()->GetDataRow(1001)->Image(), "Tree_1");
}

// With a resource manager set, its Update gives the answers and the table manager's own Update is
// not called. The first Update still answers nothing; the answers come with the one after the
// clock has moved by 0.1. Box was copied into the folder and Witch was not, so one load succeeds
// and the other fails in the same frame.
TEST_F(DataTableLoadTest, ThroughTheResourceManagerTheAnswerComesOnALaterFrame) {
    Engine::Time time;
    ResourceManager resources(*assets, time);
    manager->SetResourceManager(&resources);
    Load("Box", false);
    Load("Witch", false);
    resources.Update();
    EXPECT_TRUE(succeeded.empty());
    time.Advance(0.1);
    resources.Update();
    EXPECT_EQ(succeeded, (std::vector<std::string>{"Box"}));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("Data table 'Witch'"), std::string::npos) << failed[0];
    EXPECT_NE(failed[0].find("Witch.txt"), std::string::npos) << failed[0];
    EXPECT_EQ(manager->GetDataTable<DRBox>()->Count(), 2u);
    // Once the rows are parsed, the text file is not kept in the resource cache.
    EXPECT_FALSE(resources.IsCached("Assets/GameMain/DataTables/Box.txt"));
}

// The part before the underscore picks the row class and the part after it names the table.
// Box_Winter thus becomes a DRBox table called "Winter", and the unnamed DRBox table is not
// created along with it.
TEST_F(DataTableLoadTest, AVariantNameLoadsItsOwnTable) {
    Load("Box_Winter", false);
    manager->Update();
    EXPECT_EQ(succeeded, (std::vector<std::string>{"Box_Winter"}));
    EXPECT_EQ(paths, (std::vector<std::string>{"Assets/GameMain/DataTables/Box_Winter.txt"}));
    ASSERT_NE(manager->GetDataTable<DRBox>("Winter"), nullptr);
    EXPECT_EQ(manager->GetDataTable<DRBox>("Winter")->Count(), 2u);
    EXPECT_EQ(manager->GetDataTable<DRBox>(), nullptr);
}

// Box_A_B has one underscore too many, Unknown matches no row class, and Boxes merely starts like
// one. They are dropped when asked for: nothing is pending, no table is created, and neither
// callback runs.
TEST_F(DataTableLoadTest, BadNamesLoadNothingAndReportNothing) {
    for (const char* name : {"", "Box_A_B", "Unknown", "Boxes"}) Load(name, false);
    EXPECT_EQ(manager->PendingCount(), 0u);
    manager->Update();
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(manager->Count(), 0u);
}

// Two ways to fail: Order has no file at all, and Talk has one whose first field is not a number.
// The answers come in the order of the requests, so failed[0] belongs to Order and failed[1] to
// Talk.
TEST_F(DataTableLoadTest, AMissingOrBrokenFileFailsWithItsNameAndPlace) {
    Load("Order", true);
    ASSERT_TRUE(Engine::Files::WriteAll(tables / "Talk.txt", "\t1\t\tnot a number\t1\tx\ty\n"));
    Load("Talk", false);
    manager->Update();
    // Asserted, because the lines below index the list.
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_NE(failed[0].find("Data table 'Order'"), std::string::npos) << failed[0];
    EXPECT_NE(failed[0].find("Assets/GameMain/DataTables/Order.bytes"), std::string::npos) << failed[0];
    EXPECT_NE(failed[1].find("Data table 'Talk' line 1"), std::string::npos) << failed[1];
    EXPECT_TRUE(succeeded.empty());
}

// The numbers used are exact in binary floating point, so the comparisons need no tolerance.
TEST(DataTableValueParserTest, SplitAtCommasAndRejectShortOrNonNumericText) {
    EXPECT_EQ(DataTableExtension::ParseVector2("1.5,-2"), (Engine::Vec2{1.5f, -2}));
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), (Engine::Vec3{1, 2, 3}));
    EXPECT_EQ(DataTableExtension::ParseRect("0,1,2,3"), (Engine::Rect{0, 1, 2, 3}));
    EXPECT_EQ(DataTableExtension::ParseColor("1,0.5,0,1"), (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(DataTableExtension::ParseColor32("255,128,0,7"), (Color32{255, 128, 0, 7}));
    EXPECT_EQ(DataTableExtension::ParseQuaternion("0,0,0,1"), (Quaternion{0, 0, 0, 1}));
    // Covers too few parts as well as parts that are not numbers, in the first or the second
    // place.
    for (const char* bad : {"1", "", "1,x", "a,b"}) {
        EXPECT_THROW(DataTableExtension::ParseVector2(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(DataTableExtension::ParseVector4("1,2,3"), std::invalid_argument);
    // Has the right number of parts, but 256 does not fit a channel, whose largest value is 255.
    EXPECT_THROW(DataTableExtension::ParseColor32("1,2,3,256"), std::invalid_argument);
}

}  // namespace
