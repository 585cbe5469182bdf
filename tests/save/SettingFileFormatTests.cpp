// The settings file format byte for byte, and how the decoder treats damage.
#include <gtest/gtest.h>

#include <string>

#include "frame/player/SettingFileCodec.h"

namespace {

using Mossvale::SettingFileCodec;
using Mossvale::SettingMap;

// Takes unsigned values because a constant such as 0xC8 in a list of signed char would be a
// narrowing error. Zero bytes are kept, which a plain string literal would cut off.
std::string Bytes(std::initializer_list<unsigned> values) {
    std::string out;
    for (unsigned v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Three magic bytes and then the version byte 0. The pair count follows directly after it.
const std::string header = Bytes({0x45, 0x4C, 0x53, 0x00});

struct EncodeCase {
    const char* name;
    SettingMap settings;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesTheExactBytesAndReadsThemBack) {
    const auto& c = GetParam();
    SettingFileCodec codec;
    std::string bytes = codec.Encode(c.settings);
    EXPECT_EQ(bytes, c.expected);
    // Starts with an unrelated pair, so the comparison below also proves that decoding replaces
    // the map's contents instead of adding to them.
    SettingMap back{{"stale", "x"}};
    auto result = codec.Decode(bytes, back);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(back, c.settings);
}

// Counts and lengths are stored seven bits at a time, lowest first, with the top bit set when more
// bytes follow. 200 is C8 01, since 0x48 is 72 and 1 * 128 makes 200; 127 still fits in 7F, and
// 128 needs 80 01. Lengths count bytes and not characters, and pairs are written in ascending key
// order so that equal maps give equal files.
INSTANTIATE_TEST_SUITE_P(
    Format, EncodeTest,
    ::testing::Values(
        EncodeCase{"Empty", {}, Bytes({0x45, 0x4C, 0x53, 0x00, 0x00})},
        EncodeCase{"OnePair", {{"a", "1"}}, Bytes({0x45, 0x4C, 0x53, 0x00, 0x01, 0x01, 0x61, 0x01, 0x31})},
        EncodeCase{"AscendingKeys", {{"b", ""}, {"a", "x"}}, header + Bytes({0x02, 0x01}) + "a" + Bytes({0x01}) + "x" +
                                                                  Bytes({0x01}) + "b" + Bytes({0x00})},
        EncodeCase{"Value200Bytes", {{"k", std::string(200, 'v')}},
                   header + Bytes({0x01, 0x01}) + "k" + Bytes({0xC8, 0x01}) + std::string(200, 'v')},
        EncodeCase{"Key128Bytes", {{std::string(128, 'k'), ""}},
                   header + Bytes({0x01, 0x80, 0x01}) + std::string(128, 'k') + Bytes({0x00})},
        EncodeCase{"Value127BytesKeepsOneBytePrefix", {{"k", std::string(127, 'v')}},
                   header + Bytes({0x01, 0x01}) + "k" + Bytes({0x7F}) + std::string(127, 'v')},
        EncodeCase{"Utf8CountsBytes", {{"caf\xC3\xA9", "\xC3\xA9"}},
                   header + Bytes({0x01, 0x05}) + "caf\xC3\xA9" + Bytes({0x02}) + "\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool ok;
    SettingMap after;  // the map that was {"old": "x"} before the decode
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Checks the map after a failure as well, because a refused file may still have changed it; a
// caller must not go on using the map when ok is false.
TEST_P(DecodeTest, AcceptsOrRejectsAndLeavesTheMapAsDescribed) {
    const auto& c = GetParam();
    SettingMap settings{{"old", "x"}};
    auto result = SettingFileCodec().Decode(c.bytes, settings);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    // An error text has to be present exactly when decoding fails.
    EXPECT_EQ(result.error.empty(), c.ok);
    EXPECT_EQ(settings, c.after);
}

// Expected where the magic or version is refused. Past the header the old pairs are dropped, so
// later damage leaves the map empty or with the pairs read before it.
const SettingMap untouched{{"old", "x"}};

// CountPastTheEnd holds one whole pair yet leaves the map empty: five pairs cannot fit in the four
// bytes left, so the count is refused before any pair is read. LengthPastTheEnd has a believable
// count and keeps its first pair. In CountOver32Bits the fifth byte adds bits from 28 upward, so
// 0x1F reaches a 33rd bit, while 0x0F is the largest that fits. A repeated key is refused with its
// first value kept, and even one spare byte at the end is an error.
INSTANTIATE_TEST_SUITE_P(
    Damage, DecodeTest,
    ::testing::Values(
        DecodeCase{"PairsInAnyOrder", header + Bytes({0x02, 0x01}) + "b" + Bytes({0x01}) + "1" + Bytes({0x01}) + "a" +
                                          Bytes({0x01}) + "2",
                   true, {{"a", "2"}, {"b", "1"}}},
        DecodeCase{"OtherMagic", Bytes({0x45, 0x4C, 0x54, 0x00, 0x00}), false, untouched},
        DecodeCase{"OnlyMagic", Bytes({0x45, 0x4C, 0x53}), false, untouched},
        DecodeCase{"EmptyFile", "", false, untouched},
        DecodeCase{"UnknownVersion", Bytes({0x45, 0x4C, 0x53, 0x01, 0x00}), false, untouched},
        DecodeCase{"NoCount", header, false, {}},
        DecodeCase{"CountPastTheEnd", header + Bytes({0x05, 0x01}) + "a" + Bytes({0x01}) + "b", false, {}},
        DecodeCase{"HugeCountWithoutBytes", header + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), false, {}},
        DecodeCase{"SixByteCount", header + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), false, {}},
        DecodeCase{"CountOver32Bits", header + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), false, {}},
        DecodeCase{"LengthPastTheEnd", header + Bytes({0x02, 0x01}) + "a" + Bytes({0x01}) + "b" + Bytes({0x01}) + "c" +
                                           Bytes({0x05}) + "cc",
                   false, {{"a", "b"}}},
        DecodeCase{"HugeLength", header + Bytes({0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}), false, {}},
        DecodeCase{"EndsInsideLength", header + Bytes({0x01, 0x01}) + "a" + Bytes({0x80}), false, {}},
        DecodeCase{"SameKeyTwice", header + Bytes({0x02, 0x01}) + "a" + Bytes({0x01}) + "b" + Bytes({0x01}) + "a" +
                                       Bytes({0x01}) + "c",
                   false, {{"a", "b"}}},
        DecodeCase{"BytesAfterTheLastPair", header + Bytes({0x00, 0x00}), false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
