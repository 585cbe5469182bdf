// The two table file forms: 7-bit integers, text lines and columns, the
// binary layout, and the messages a broken file gives.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frame/tables/DROrder.h"
#include "tov/data/ByteReader.h"
#include "tov/data/DataRowBase.h"
#include "tov/data/DataTable.h"
#include "tov/data/DataTableFile.h"
#include "tov/data/DataTableManager.h"

using namespace TovFramework;

namespace {

// A row of two text columns, the smallest row a table can hold.
class TwoTextRow final : public DataRowBase {
public:
    std::string First, Second;

protected:
    // The order of these calls is the row's layout. In text, First comes from column 3 and Second
    // from column 4, counting from 0 and after the empty lead column, the id and the remark. In
    // the binary form the two pool indices follow the id in the same order, so swapping the calls
    // swaps the data in both forms.
    void VisitFields(DataRowFields& fields) override {
        fields.String(First);
        fields.String(Second);
    }
};

// Mixes three field kinds, so a text line for it holds a bool in column 3, a string in column 4
// and a float in column 5.
class MixedRow final : public DataRowBase {
public:
    bool Flag = false;
    std::string Text;
    float Value = 0;

protected:
    void VisitFields(DataRowFields& fields) override {
        fields.Bool(Flag);
        fields.String(Text);
        fields.Float(Value);
    }
};

// Builds the string byte by byte because the data holds zero bytes, at which a plain literal
// turned into a string would stop. The cast lets values above 0x7F be written as 0x80 to 0xFF.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(SevenBitIntTest, EncodesInOneToFiveBytesAndReadsBack) {
    struct Case {
        std::int32_t value;
        std::string bytes;
    };
    // Each byte carries seven bits, lowest group first, and its high bit says that another byte
    // follows. 300 is 0b10'0101100: the low group 0x2C gains the high bit and becomes 0xAC, and
    // the rest is 0x02. Negative numbers are taken as 32 unsigned bits, so four groups cover 28
    // bits and a fifth byte holds the last four: 0x0F for -1, and 0x08 for INT_MIN, whose sole set
    // bit is bit 31.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {0x7F, Bytes({0x7F})},
        {0x80, Bytes({0x80, 0x01})},
        {300, Bytes({0xAC, 0x02})},
        {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
        {INT_MAX, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
        {INT_MIN, Bytes({0x80, 0x80, 0x80, 0x80, 0x08})},
    };
    for (const auto& c : cases) {
        std::string written;
        Write7BitEncodedInt(written, c.value);
        EXPECT_EQ(written, c.bytes) << c.value;
        ByteReader reader(c.bytes);
        EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
        // Shows that the reader took the whole encoding; a value that is right with bytes left
        // over would shift whatever field follows it.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

// Five groups of seven bits already cover 35 bits, more than an int holds, so a fifth byte that
// still announces another one cannot belong to a valid number.
TEST(SevenBitIntTest, ASixthByteIsInvalid) {
    ByteReader reader(Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}));
    // Caught by hand, since the test checks the message as well as the type. An exception of
    // another type escapes the catch and fails the test.
    try {
        reader.Read7BitEncodedInt();
        FAIL() << "expected an error";
    } catch (const DataFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("7 bit encoded int is invalid."), std::string::npos) << e.what();
    }
}

TEST(TextTableTest, ReadsIdAndFieldsAndNeverTheRemarkColumn) {
    DataTable<TwoTextRow> table("", "TwoTextRow");
    // One text with several line ends: \n, a bare \r, \r\n, and a last line with no end at all.
    // The comment line's \r followed by \r\n makes an empty line, which must be skipped. The
    // comment carries 9 in the id column, so a parser that missed the # would add a row 9.
    const std::string text =
        "\xEF\xBB\xBF#\tId\t\tFirst\tSecond\n"  // an editor's byte-order mark before the header
        "#\t9\tvalid columns\tin a comment\tline\r"
        "\r\n"
        "\t1001\tremark\talpha\tbeta\r\n"
        "\t\"1002\"\t\"not read\"\t\"quoted\"\t \"spaced\" \n"
        "\t1003\t\tlast\tline";
    // ParseDataTable answers with an error message, so nullopt means success. The last argument
    // picks the form: false for text, true for binary.
    ASSERT_EQ(DataTableManager::ParseDataTable(table, "TwoText", text, false), std::nullopt);
    ASSERT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.GetDataRow(9), nullptr);
    EXPECT_EQ(table.GetDataRow(1001)->First, "alpha");
    EXPECT_EQ(table.GetDataRow(1001)->Second, "beta");
    EXPECT_EQ(table.GetDataRow(1002)->First, "quoted");
    EXPECT_EQ(table.GetDataRow(1002)->Second, " \"spaced\" ");  // only quotes at the very ends go
    EXPECT_EQ(table.GetDataRow(1003)->Second, "line");
    std::vector<int> ids;
    for (const auto* row : table.GetAllDataRows()) ids.push_back(row->Id());
    // The ids already ascend in the text, so this holds for file order as well as for id order.
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
}

TEST(TextTableTest, BoolsIgnoreLetterCaseAndQuotes) {
    DataTable<MixedRow> table("", "MixedRow");
    // Three spellings of a bool, one of them quoted, and three spellings of a float: 1.5, -2 and
    // 1e2, which is 100. The remark column is empty but still has its tab; without it the fields
    // would move one column to the left.
    const std::string text = "\t1\t\t\"True\"\t\"text\"\t1.5\n\t2\t\tfalse\tx\t-2\n\t3\t\tTRUE\ty\t1e2\n";
    ASSERT_EQ(DataTableManager::ParseDataTable(table, "Mixed", text, false), std::nullopt);
    EXPECT_TRUE(table.GetDataRow(1)->Flag);
    EXPECT_EQ(table.GetDataRow(1)->Text, "text");
    EXPECT_FLOAT_EQ(table.GetDataRow(1)->Value, 1.5f);
    EXPECT_FALSE(table.GetDataRow(2)->Flag);
    EXPECT_TRUE(table.GetDataRow(3)->Flag);
    EXPECT_FLOAT_EQ(table.GetDataRow(3)->Value, 100.0f);
    // The filter form of the lookup: rows 1 and 3 have the flag set, row 2 does not.
    EXPECT_EQ(table.GetDataRows([](const MixedRow& r) { return r.Flag; }).size(), 2u);
}

TEST(BinaryTableTest, ZeroRowsAndAnEmptyPoolLoadAsAnEmptyTable) {
    DataTable<TwoTextRow> table("", "TwoTextRow");
    // The first four bytes are the pool offset, a little-endian 5. Byte 4 is the row count, 0, and
    // byte 5, where the offset points, is the pool's string count, also 0.
    const std::string file = Bytes({0x05, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(DataTableManager::ParseDataTable(table, "Empty", file, true), std::nullopt);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.GetDataRow(1), nullptr);
}

TEST(BinaryTableTest, RepeatedStringsAreStoredOnceInThePool) {
    DataTable<TwoTextRow> text("", "TwoTextRow");
    // The text parser supplies the rows to write. "same" appears three times and "other" once, so
    // a pool without sharing would hold four strings.
    ASSERT_EQ(DataTableManager::ParseDataTable(text, "T", "\t1\t\tsame\tsame\n\t2\t\tsame\tother\n", false),
              std::nullopt);
    BinaryTableWriter writer;
    for (const auto* row : text.Rows()) writer.AddRow(*row);
    const std::string file = writer.Finish();
    const auto cut = DataTableFile::CutBinary(file);
    // The pool keeps the order of first use, which gives "same" index 0 and "other" index 1.
    EXPECT_EQ(cut.pool, (std::vector<std::string>{"same", "other"}));
    DataTable<TwoTextRow> binary("", "TwoTextRow");
    ASSERT_EQ(DataTableManager::ParseDataTable(binary, "T", file, true), std::nullopt);
    // Reading back proves that the shared indices still resolve: the second field of row 2 holds
    // index 1.
    EXPECT_EQ(binary.GetDataRow(2)->Second, "other");
}

// A damaged file fails as a whole, naming the table and the row, line or byte,
// and leaves what the table held before.
TEST(BrokenTableTest, FailsWithTableNameAndPlace) {
    // One good binary Order row to damage: id 7, fourteen ints.
    std::string payload;
    // The first number is the id 7, the others run from 1 to 14. They are below 128, so each takes
    // one byte and the payload is 15 bytes long.
    for (int i = 0; i < 15; ++i) Write7BitEncodedInt(payload, i == 0 ? 7 : i);
    // Takes the row length apart from the payload so that a case can declare a length that does
    // not match its bytes. The row count and the length take one byte each after the four-byte
    // offset, so the row itself starts at byte 6.
    auto binaryWith = [](const std::string& rowPayload, int declaredLength, const std::string& pool) {
        std::string body;
        Write7BitEncodedInt(body, 1);
        Write7BitEncodedInt(body, declaredLength);
        body += rowPayload;
        std::string file;
        // The pool follows the body directly, so its offset is the header's four bytes plus the
        // body's size.
        WriteInt32(file, static_cast<std::int32_t>(4 + body.size()));
        return file + body + pool;
    };
    struct Case {
        const char* what;
        std::string content;
        bool binary;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a number that does not parse", "\t1\t\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n\t2\t\tlots\n", false,
         {"Data table 'Order' line 2", "column 3 'lots' is not a valid int"}},
        {"too few columns", "# header\n\t1\t\t0\t1\n", false, {"Data table 'Order' line 2", "column 5", "missing"}},
        {"a repeated id", "\t1\t\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n\t1\t\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n",
         false, {"Data table 'Order' line 2", "id 1 is already in the table"}},
        {"a payload that ends early", binaryWith(payload.substr(0, 10), 10, Bytes({0})), true,
         {"Data table 'Order' row 1", "data ends early at byte 16"}},
        {"a row longer than the file", binaryWith(payload, 60, Bytes({0})), true, {"Data table 'Order'", "at byte"}},
        {"a pool offset outside the file", Bytes({0x40, 0, 0, 0, 0}), true,
         {"Data table 'Order'", "string pool offset 64 is outside the file", "at byte 0"}},
        {"an invalid 7-bit integer", binaryWith(Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), 6, Bytes({0})), true,
         {"Data table 'Order' row 1", "7 bit encoded int is invalid.", "at byte 6"}},
        {"a truncated header", Bytes({0x05, 0x00}), true, {"Data table 'Order'", "data ends early at byte 0"}},
    };
    for (const auto& c : cases) {
        DataTable<Mossvale::DROrder> table("", "DROrder");
        // Seeds row 99 before the damaged content is parsed into the same table, so the checks
        // below can tell an untouched table from one that was emptied or half filled.
        ASSERT_EQ(DataTableManager::ParseDataTable(table, "Order", "\t99\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0", false),
                  std::nullopt);
        const auto error = DataTableManager::ParseDataTable(table, "Order", c.content, c.binary);
        ASSERT_TRUE(error.has_value()) << c.what;
        // Looks for parts of the message, which leaves the wording between them free to change.
        for (const auto& part : c.expected) EXPECT_NE(error->find(part), std::string::npos) << c.what << ": " << *error;
        EXPECT_EQ(table.Count(), 1u) << c.what;
        EXPECT_NE(table.GetDataRow(99), nullptr) << c.what;
    }
}

// Byte 8 is the index itself: four bytes of offset, one of row count and one of row length put the
// id at byte 6, the valid index 0 at byte 7 and the 7 at byte 8.
TEST(BrokenTableTest, APoolIndexOutsideThePoolNamesTheRowAndByte) {
    DataTable<TwoTextRow> table("", "TwoTextRow");
    std::string body;
    Write7BitEncodedInt(body, 1);
    Write7BitEncodedInt(body, 3);
    body += Bytes({0x05, 0x00, 0x07});  // id 5, pool string 0, pool string 7
    std::string file;
    WriteInt32(file, static_cast<std::int32_t>(4 + body.size()));
    file += body;
    // The pool declares one string, so 0 is the sole valid index and the row's first field
    // resolves before the second one fails.
    Write7BitEncodedInt(file, 1);
    WriteString(file, "only");
    const auto error = DataTableManager::ParseDataTable(table, "Two", file, true);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Data table 'Two' row 1"), std::string::npos) << *error;
    EXPECT_NE(error->find("string pool index 7 is outside the pool of 1 at byte 8"), std::string::npos) << *error;
}

}  // namespace
