// Every row class read from its text fixture and from the compiled binary
// form gives the same fields; spot checks pin the column order; the
// numbered-column accessors and their errors.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/tables/DRBox.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/DROrder.h"
#include "frame/tables/DRSign.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRTalk.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/data/DataTableFile.h"
#include "tov/data/DataTableManager.h"

using namespace TovFramework;
using namespace Mossvale;

namespace {

// Loads table fixtures in two forms and checks that rows come out the same from both.
// LoadBothForms parses the text file, writes the parsed rows through the binary writer and parses
// the result into a second table. Record turns each table into lists of tagged strings by sending
// a visitor through the rows, which lets a single loop compare different row classes. Agreement
// alone would miss two columns swapped in both forms, so the later tests compare known rows with
// literal values. The numbered accessors are then tried inside and outside their range.
const std::filesystem::path Fixtures = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "tests/frame_services/tables";

// Writes down every field of a row as text (floats by their bits).
class FieldRecorder final : public DataRowFields {
public:
    std::vector<std::string> values;
    // Each entry starts with the kind of column, so a value visited as a different type shows up
    // as a difference even when its digits agree.
    void Id(std::int32_t& v) override { values.push_back("id " + std::to_string(v)); }
    void Int(std::int32_t& v) override { values.push_back("int " + std::to_string(v)); }
    void String(std::string& v) override { values.push_back("string " + v); }
    void Bool(bool& v) override { values.push_back(v ? "bool true" : "bool false"); }
    // std::to_string rounds to six decimals and could make two different floats look equal. The
    // bits compare exactly: 0.75f is recorded as 1061158912.
    void Float(float& v) override { values.push_back("float " + std::to_string(std::bit_cast<std::uint32_t>(v))); }
    void Vector2(Engine::Vec2& v) override {
        values.push_back("vec2 " + std::to_string(std::bit_cast<std::uint32_t>(v.x)) + "," +
                         std::to_string(std::bit_cast<std::uint32_t>(v.y)));
    }
};

std::vector<std::vector<std::string>> Record(const DataTableBase& table) {
    std::vector<std::vector<std::string>> out;
    for (const auto* row : table.Rows()) {
        FieldRecorder recorder;
        // VisitRow takes a row it may write to, since the fields are handed over as non-const
        // references. The recorder only reads them, which is why casting away const is acceptable
        // here.
        const_cast<DataRowBase*>(row)->VisitRow(recorder);
        out.push_back(recorder.values);
    }
    return out;
}

// Owns both tables. Row pointers and references taken from them are good only while this object
// lives, so tests keep it in a local variable.
struct Loaded {
    std::unique_ptr<DataTableBase> text, binary;
};

// Takes the kind without the class prefix, such as "Box", which is also the fixture's file name.
// Problems are recorded with EXPECT because the ASSERT macros need a function that returns void.
Loaded LoadBothForms(const std::string& kind) {
    const auto* type = DataTableExtension::FindRowType(kind);
    EXPECT_NE(type, nullptr) << kind;
    Loaded out{type->makeTable(""), type->makeTable("")};
    auto error = DataTableManager::LoadDataTableFromFile(*out.text, kind, Fixtures / (kind + ".txt"));
    EXPECT_EQ(error, std::nullopt) << kind << ": " << error.value_or("");
    BinaryTableWriter writer;
    // The binary form is made from the rows just parsed, so there is no binary fixture to keep in
    // step with the text files.
    for (const auto* row : out.text->Rows()) writer.AddRow(*row);
    error = DataTableManager::ParseDataTable(*out.binary, kind, writer.Finish(), true);
    EXPECT_EQ(error, std::nullopt) << kind << ": " << error.value_or("");
    return out;
}

TEST(DataRowCatalogueTest, TextAndCompiledRowsGiveTheSameFieldsForEveryRowClass) {
    // A new row class changes this count, and it also needs a text fixture with at least two rows,
    // because the loop below loads one for each registered type.
    ASSERT_EQ(DataTableExtension::RowTypes().size(), 16u);
    for (const auto& type : DataTableExtension::RowTypes()) {
        // Cuts the class prefix off the registered name, so the type for DRBox is looked up and
        // loaded as "Box".
        const std::string kind = type.name.substr(DataTableExtension::DataRowClassPrefixName.size());
        auto loaded = LoadBothForms(kind);
        const auto fromText = Record(*loaded.text);
        // Two empty tables would compare equal, so this makes sure there was something to compare.
        EXPECT_GE(fromText.size(), 2u) << kind;
        EXPECT_EQ(fromText, Record(*loaded.binary)) << kind;
    }
}

TEST(DataRowCatalogueTest, ColumnsLandInTheirNamedFields) {
    auto box = LoadBothForms("Box");
    // The table comes back as its base type, and static_cast does not check the class, so the row
    // type named here must belong to the kind loaded above. The binary table is used because its
    // values have passed through both readers.
    const auto* sapling = static_cast<DataTable<DRBox>&>(*box.binary).GetDataRow(1001);
    ASSERT_NE(sapling, nullptr);
    EXPECT_EQ(sapling->Name(), "Box_1001");
    EXPECT_EQ(sapling->Image(), "Tree_1");
    EXPECT_TRUE(sapling->CanMove());
    EXPECT_EQ(sapling->Type(), 1);
    EXPECT_EQ(sapling->RewardNum(), 5);
    EXPECT_EQ(sapling->RewardExp(), 18);

    auto sound = LoadBothForms("Sound");
    const auto* wave = static_cast<DataTable<DRSound>&>(*sound.binary).GetDataRow(10002);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->Priority(), 5);
    EXPECT_TRUE(wave->Loop());
    EXPECT_FLOAT_EQ(wave->Volume(), 0.75f);
    EXPECT_FLOAT_EQ(wave->MaxDistance(), 12.25f);

    auto talk = LoadBothForms("Talk");
    const auto* last = static_cast<DataTable<DRTalk>&>(*talk.binary).GetDataRow(2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Next(), 0);
    EXPECT_EQ(last->Role(), 2);
    EXPECT_EQ(last->English(), "Talk_2");
    EXPECT_EQ(last->Chinese(), "再见");

    auto obstacle = LoadBothForms("Obstacle");
    const auto* rock = static_cast<DataTable<DRObstacle>&>(*obstacle.binary).GetDataRow(1001);
    ASSERT_NE(rock, nullptr);
    // Both parts of the pair are exactly representable as floats, so plain equality is enough.
    EXPECT_EQ(rock->DropNum3(), (Engine::Vec2{2.5f, 4.0f}));
}

TEST(DataRowCatalogueTest, NumberedColumnsByNumberAndByPosition) {
    auto order = LoadBothForms("Order");
    const auto* o = static_cast<DataTable<DROrder>&>(*order.binary).GetDataRow(1002);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->FoodCount(), 3);
    // GetFood counts columns from 1, as their names do, while GetFoodAt counts positions from 0.
    // The same argument 2 therefore gives Food2 from one and Food3 from the other.
    EXPECT_EQ(o->GetFood(2), o->Food2());
    EXPECT_EQ(o->GetFoodAt(2), o->Food3());
    EXPECT_EQ(o->GetReward(1), 20002);
    EXPECT_EQ(o->GetRewardAt(2), 4);

    auto obstacle = LoadBothForms("Obstacle");
    const auto* rock = static_cast<DataTable<DRObstacle>&>(*obstacle.binary).GetDataRow(1001);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->DropCount(), 3);  // Drop2 is 0 and still has its pair
    EXPECT_EQ(rock->GetDropAt(1), 0);
    EXPECT_EQ(rock->GetDrop(3), 90103);
    EXPECT_EQ(rock->DropNumCount(), 3);
    // The pairs follow the same numbering as the drops: number 1 is the first pair, and position 2
    // is the third.
    EXPECT_EQ(rock->GetDropNum(1), (Engine::Vec2{1, 2}));
    EXPECT_EQ(rock->GetDropNumAt(2), (Engine::Vec2{2.5f, 4}));

    auto sign = LoadBothForms("Sign");
    const auto* day2 = static_cast<DataTable<DRSign>&>(*sign.binary).GetDataRow(2);
    ASSERT_NE(day2, nullptr);
    EXPECT_EQ(day2->RewardCount(), 3);
    EXPECT_EQ(day2->GetReward(2), 20002);
    EXPECT_EQ(day2->GetRewardAt(2), 3);
}

TEST(DataRowCatalogueTest, BadNumbersAndPositionsRaiseErrorsThatNameTheAccessor) {
    auto order = LoadBothForms("Order");
    auto obstacle = LoadBothForms("Obstacle");
    auto sign = LoadBothForms("Sign");
    // These references point into rows owned by the three tables above, which stay alive until the
    // end of the test.
    const auto& o = *static_cast<DataTable<DROrder>&>(*order.text).GetDataRow(1001);
    const auto& r = *static_cast<DataTable<DRObstacle>&>(*obstacle.text).GetDataRow(1001);
    const auto& s = *static_cast<DataTable<DRSign>&>(*sign.text).GetDataRow(1);
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // With three columns the valid numbers are 1 to 3 and the valid positions 0 to 2. So 0 is
    // refused as a number and 3 as a position, although each is valid for the other accessor.
    // Negative values are refused by both.
    const Case cases[] = {
        {[&] { o.GetFood(0); }, "GetFood with invalid id '0'."},
        {[&] { o.GetFoodAt(3); }, "GetFoodAt with invalid index '3'."},
        {[&] { o.GetReward(4); }, "GetReward with invalid id '4'."},
        {[&] { o.GetRewardAt(-1); }, "GetRewardAt with invalid index '-1'."},
        {[&] { r.GetDrop(0); }, "GetDrop with invalid id '0'."},
        {[&] { r.GetDropAt(3); }, "GetDropAt with invalid index '3'."},
        {[&] { r.GetDropNum(5); }, "GetDropNum with invalid id '5'."},
        {[&] { r.GetDropNumAt(-2); }, "GetDropNumAt with invalid index '-2'."},
        {[&] { s.GetReward(-1); }, "GetReward with invalid id '-1'."},
        {[&] { s.GetRewardAt(3); }, "GetRewardAt with invalid index '3'."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::out_of_range& e) {
            // Compares the characters of the whole message, so the accessor's name, the word "id"
            // or "index" and the refused value must all be right.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
