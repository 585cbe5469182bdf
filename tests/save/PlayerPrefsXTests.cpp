// Typed player preferences: 64-bit values as two ints, arrays as a Base64
// block of a kind byte and 4-byte little-endian elements, and the messages
// for blocks that do not read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "SaveFolder.h"
#include "engine/core/PlayerPrefs.h"
#include "tov/platform/PlayerPrefsX.h"
#include "tov/platform/SettingExtension.h"

namespace {

using TovFramework::PlayerPrefsX;
using TovFramework::SettingExtension;

// Takes the temporary folder and LogLinesOf from SaveFolder. gtest makes a new fixture object for
// each test, so each test gets its own prefs object too.
class PlayerPrefsXTest : public SaveFolder {
protected:
    Engine::PlayerPrefs prefs{"unused-prefs-file"};
};

// The value is high * 2^32 plus the low half read as unsigned. For 1766800000123 the high half is
// 411, worth 1765231558656, and the low half is the remaining 1568441467.
TEST_F(PlayerPrefsXTest, LongsAreSplitIntoTwoSignedHalves) {
    struct Case {
        std::int64_t value;
        int low;
        int high;
    };
    // The 0x80000000 row matters most: its low half is stored as the smallest int, and widening
    // that with its sign on reading would turn the value negative.
    const Case cases[] = {
        {-1, -1, -1},
        {0, 0, 0},
        {1, 1, 0},
        {0x7FFFFFFF, 0x7FFFFFFF, 0},
        {0x80000000LL, std::numeric_limits<int>::min(), 0},
        {1766800000123LL, static_cast<int>(1766800000123LL & 0xFFFFFFFF), 411},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SettingExtension::SetLong(prefs, "t", c.value);
        // No case expects 12345 for a half, so a key that was not written under this name fails
        // the check instead of passing through the default.
        EXPECT_EQ(prefs.GetInt("t_lowBits", 12345), c.low);
        EXPECT_EQ(prefs.GetInt("t_highBits", 12345), c.high);
        EXPECT_EQ(SettingExtension::GetLong(prefs, "t"), c.value);
    }
    SettingExtension::RemoveLong(prefs, "t");
    EXPECT_FALSE(prefs.HasKey("t_lowBits"));
    EXPECT_FALSE(prefs.HasKey("t_highBits"));
    EXPECT_EQ(SettingExtension::GetLong(prefs, "t", -5), -5);
    // Only the low half exists now. The default 0x300000000 supplies the high half 3, and its own
    // low half 0 gives way to the stored 7.
    prefs.SetInt("t_lowBits", 7);
    EXPECT_EQ(SettingExtension::GetLong(prefs, "t", 0x300000000LL), 0x300000007LL)
        << "the missing half comes from the default";
}

// Three ints take 1 + 3 * 4 = 13 bytes, which Base64 turns into 20 characters with two padding
// signs. The text is compared exactly because stored preferences depend on this layout.
TEST_F(PlayerPrefsXTest, AnIntArrayIsABase64BlockOfKindAndWords) {
    SettingExtension::SetInitArray(prefs, "a", {1, -1, 258});
    // 01 | 01 00 00 00 | FF FF FF FF | 02 01 00 00
    EXPECT_EQ(prefs.GetString("a"), "AQEAAAD/////AgEAAA==");
    EXPECT_EQ(SettingExtension::GetIntArray(prefs, "a"), (std::vector<std::int32_t>{1, -1, 258}));
    SettingExtension::SetInitArray(prefs, "empty", {});
    // An empty array still stores its kind byte, which sets it apart from an empty string; the
    // latter reads as corrupt in a later test.
    EXPECT_EQ(prefs.GetString("empty"), "AQ==");
    EXPECT_TRUE(SettingExtension::GetIntArray(prefs, "empty").empty());

    // The default value and size apply only when the key is missing. Without them the result is
    // empty, and a stored array ignores them.
    EXPECT_TRUE(SettingExtension::GetIntArray(prefs, "missing").empty());
    EXPECT_EQ(SettingExtension::GetIntArray(prefs, "missing", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
    EXPECT_EQ(SettingExtension::GetIntArray(prefs, "a", 7, 3), (std::vector<std::int32_t>{1, -1, 258}));
}

TEST_F(PlayerPrefsXTest, OtherKindsRoundTrip) {
    PlayerPrefsX::SetFloatArray(prefs, "f", {0.5f, -3.25f});
    EXPECT_EQ(PlayerPrefsX::GetFloatArray(prefs, "f"), (std::vector<float>{0.5f, -3.25f}));
    // Three entries must come back as exactly three, so the element count has to survive storing.
    PlayerPrefsX::SetBoolArray(prefs, "b", {true, false, true});
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(prefs, "b"), (std::vector<bool>{true, false, true}));
    PlayerPrefsX::SetVector3Array(prefs, "v", {{1, 2, 3}, {-4, 5.5f, 0}});
    EXPECT_EQ(PlayerPrefsX::GetVector3Array(prefs, "v"), (std::vector<Engine::Vec3>{{1, 2, 3}, {-4, 5.5f, 0}}));
    PlayerPrefsX::SetColor(prefs, "c", {0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(PlayerPrefsX::GetColor(prefs, "c"), (Engine::Color{0.25f, 0.5f, 0.75f, 1}));
    PlayerPrefsX::SetBool(prefs, "on", true);
    EXPECT_TRUE(PlayerPrefsX::GetBool(prefs, "on"));
    EXPECT_TRUE(PlayerPrefsX::GetBool(prefs, "missing", true));
}

// A key that exists but cannot be read gives an empty array and one log line. It does not give the
// default, which would be {7, 7} for the calls below.
TEST_F(PlayerPrefsXTest, BlocksThatDoNotReadAreLoggedAndEmpty) {
    struct Case {
        const char* key;
        const char* stored;
        const char* message;
    };
    PlayerPrefsX::SetFloatArray(prefs, "floats", {1.5f});
    // The explicit length 3 keeps the zero byte, where a plain C string would end. After the int
    // kind byte just two bytes remain, too few for a 4-byte element.
    prefs.SetString("short", PlayerPrefsX::ToBase64(std::string("\x01\x01\x00", 3)));
    prefs.SetString("notBase64", "%%%%");
    prefs.SetString("emptyBlock", "");
    const Case cases[] = {
        {"floats", nullptr, "floats is not a Int32 array"},
        {"short", nullptr, "Corrupt preference file for short"},
        {"notBase64", nullptr, "Corrupt preference file for notBase64"},
        {"emptyBlock", nullptr, "Corrupt preference file for emptyBlock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The 99 shows that the call really returned an empty array and did not merely leave the
        // variable alone.
        std::vector<std::int32_t> read{99};
        auto lines = LogLinesOf([&] { read = SettingExtension::GetIntArray(prefs, c.key, 7, 2); });
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    }
}

// Sizes 0 to 8 meet each remainder of three bytes three times, so no padding, two signs and one
// sign are all covered. The bytes start at 0xF0 to catch code that treats char as signed.
TEST(Base64Test, RoundTripsEveryTailLength) {
    std::string bytes;
    for (int size = 0; size < 9; ++size) {
        std::string back;
        ASSERT_TRUE(PlayerPrefsX::FromBase64(PlayerPrefsX::ToBase64(bytes), back));
        EXPECT_EQ(back, bytes);
        bytes.push_back(static_cast<char>(0xF0 + size));
    }
    std::string out;
    // In order: a length that is no multiple of four, a character after padding, one character
    // that holds too few bits for a byte, a sign outside the alphabet, and padding before the last
    // group.
    for (const char* bad : {"A", "AB=C", "A===", "AB*D", "AA==AAAA"}) EXPECT_FALSE(PlayerPrefsX::FromBase64(bad, out)) << bad;
}

}  // namespace
