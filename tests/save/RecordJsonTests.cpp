// Record JSON: one member per field in declared order without white space;
// reading keeps defaults for missing members, ignores unknown ones and
// refuses texts of the wrong shape.
#include <gtest/gtest.h>

#include "board/grid/MapInfo.h"
#include "explore/MapData.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/UserData.h"
#include "store/LuckyInfo.h"
#include "tov/data/RecordJson.h"

namespace {

using namespace Mossvale;
using TovFramework::FromJsonText;
using TovFramework::ToJsonText;

TEST(RecordJsonTest, WritesFieldsInDeclaredOrderWithoutWhiteSpace) {
    FoodInfo food;
    food.Foods.push_back({1601, 3});
    EXPECT_EQ(ToJsonText(food), R"({"Foods":[{"Id":1601,"Num":3}]})");

    // Pins every key, its spelling, its place and its default, so renaming or moving a field fails
    // here before it changes stored saves. Only Energy and Level start at something other than 0.
    EXPECT_EQ(ToJsonText(UserData{}),
              R"({"Diamond":0,"Gold":0,"Energy":80,"EnergyTime":0,"Level":1,"Exp":0,"PauseTime":0,"WorkTime":0,)"
              R"("GuideStep":0,"SignTime":0,"SignNum":0,"LoginTime":0,"DayBuyEnergy":0,"DayAdsEnergy":0,)"
              R"("FreeEnergyNum":0,"FreeEnergyTime":0,"DropNum":0,"FreeBoxTime":0,"VipGiftNum":0,"VipTime":0,)"
              R"("NewPlayer":0,"Activity":0,"ActivityTime":0,"SugerGift":0,"SugerNum":0,"SugerTwoNum":0})");

    // A float must appear as 0.3 and not as the longer decimal of its widened double. Whole floats
    // keep a point, as in 2.0, while the integers in Ids have none.
    MapInfo map;
    map.CameraX = 0.3f;
    map.CameraY = -12.5f;
    map.RewardBoxs.push_back({1.1f, 2, {3, 4}});
    EXPECT_EQ(ToJsonText(map),
              R"({"UnlockAnim":0,"UnlockTile":1,"WitchHp":0,"UnlockLand":0,"CameraX":0.3,"CameraY":-12.5,)"
              R"("UnlockBuild":[],"RewardBoxs":[{"PosX":1.1,"PosY":2.0,"Ids":[3,4]}]})");

    // x, y and z are floats in CameraPos but integers in Tasks, so the same number 1 is written as
    // 1.0 in one and 1 in the other.
    MapData explore;
    explore.CameraPos = {1, 2, 3.5f};
    explore.Tasks.push_back({1, 2, 3});
    explore.OrderTime = 1700000000123;
    auto text = ToJsonText(explore);
    EXPECT_NE(text.find(R"("CameraPos":{"x":1.0,"y":2.0,"z":3.5})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("OrderTime":1700000000123)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Tasks":[{"x":1,"y":2,"z":3}])"), std::string::npos) << text;
}

// Whole numbers take a short way to the same text the writer gives.
TEST(RecordJsonTest, FloatsAreWrittenInTheirShortestFormWholeNumbersWithAPoint) {
    // The list mixes whole numbers, both zeros, fractions and sizes up to 3.4e38, so values on
    // either side of a switch between the two ways must still give the same text.
    for (float value : {0.0f, -0.0f, 1.0f, -3.0f, 0.15f, -12.5f, 999999.0f, 1000000.0f, 1e7f, 1e15f, 3.4e38f, 0.3f,
                        1e-5f, 123456.0f, -765432.0f}) {
        EXPECT_EQ(ToJsonText(std::vector<float>{value}),
                  "[" + TovFramework::Json(TovFramework::detail::ShortestDouble(value)).dump() + "]")
            << value;
    }
    // Fixed text as well, because the loop above only compares two computed results. Negative zero
    // has to keep its sign.
    EXPECT_EQ(ToJsonText(std::vector<float>{0.0f, -0.0f, 7.0f}), "[0.0,-0.0,7.0]");
}

// The explore map's obstacle and box lists hold shared records: as JSON and
// as values they are plain lists.
TEST(RecordJsonTest, SharedRecordListsReadAndWriteAsPlainArrays) {
    MapData map;
    map.Obss.push_back({0, 1, 3, {}, 0});
    const auto& shared = map.Boxs.push_back({107001, 1, 3});
    auto text = ToJsonText(map);
    EXPECT_NE(text.find(R"("Obss":[{"Id":0,"Row":1,"Col":3,"Pos":{"x":0.0,"y":0.0,"z":0.0},"Time":0}])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Boxs":[{"Id":107001,"Row":1,"Col":3}])"), std::string::npos) << text;
    MapData read;
    ASSERT_TRUE(FromJsonText(text, read));
    // The records read back are separate objects, so this equality has to compare their contents
    // and not their addresses.
    EXPECT_EQ(read, map);

    // A copy is deep; a record shared out stays the record, and survives its removal.
    MapData copy = map;
    // Copies the shared pointer to make a second owner. The reference it is copied from points
    // into the list and must not be used once the list changes below.
    auto holder = shared;
    holder->Row = 5;
    EXPECT_EQ(map.Boxs[0].Row, 5);
    EXPECT_EQ(copy.Boxs[0].Row, 1);
    EXPECT_FALSE(copy == map);
    map.Boxs.push_back({102001, 0, 2});
    // Removal goes by the record's address and reports whether it was found, hence false the
    // second time. The holder keeps the record alive, so its Id can still be read.
    EXPECT_TRUE(map.Boxs.Remove(holder.get()));
    EXPECT_FALSE(map.Boxs.Remove(holder.get()));
    EXPECT_EQ(holder->Id, 107001);
    EXPECT_EQ(map.Boxs.size(), 1u);
    // One address is in the list and the other was removed earlier; only the first counts, so the
    // result is 1.
    EXPECT_EQ(map.Boxs.RemoveAll({&map.Boxs[0], holder.get()}), 1u);
    EXPECT_TRUE(map.Boxs.empty());
}

TEST(RecordJsonTest, MissingMembersKeepTheNewRecordsValues) {
    UserData user;
    ASSERT_TRUE(FromJsonText(R"({"Gold":12,"GuideStep":4,"SignTime":1700000000000,"Unknown":[1,{"a":2}]})", user));
    EXPECT_EQ(user.Gold, 12);
    EXPECT_EQ(user.GuideStep, 4);
    EXPECT_EQ(user.SignTime, 1700000000000);
    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(user.Energy, 80);
    EXPECT_EQ(user.NewPlayer, 0);

    LuckyInfo lucky;
    ASSERT_TRUE(FromJsonText("{}", lucky));
    EXPECT_EQ(lucky.ClubData, (std::vector<std::int32_t>{0, 0, 0}));
    // An array in the text replaces the default whole. [1] gives one element, not {1, 0, 0}.
    ASSERT_TRUE(FromJsonText(R"({"ClubData":[1]})", lucky));
    EXPECT_EQ(lucky.ClubData, (std::vector<std::int32_t>{1}));
}

// Numbers are neither rounded nor wrapped: 1.5 is refused for an int, 3000000000 exceeds its limit
// of 2147483647, and 18446744073709551615 is too big for a signed 64-bit field. An explicit null
// is an error, unlike a missing member.
TEST(RecordJsonTest, RefusesTextsOfTheWrongShape) {
    const char* bad[] = {
        "",
        "{",
        "null",
        "[]",
        "5",
        R"({"Gold":"5"})",
        R"({"Gold":1.5})",
        R"({"Gold":3000000000})",
        R"({"Gold":-3000000000})",
        R"({"SignTime":18446744073709551615})",
        R"({"Gold":true})",
        R"({"Gold":null})",
        R"({"Gold":1} trailing)",
    };
    for (const char* text : bad) {
        UserData user;
        // A value that is neither the default nor in any text, so a partly applied read would
        // show. The last text matters here: its object is valid and only what follows it is wrong.
        user.Gold = 99;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, user, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(user.Gold, 99) << "a refused text leaves the record alone: " << text;
    }
    FoodInfo food;
    std::string error;
    // The error names the path to the bad member with indexes from 0, so Foods[1] is the second
    // entry.
    EXPECT_FALSE(FromJsonText(R"({"Foods":[{"Id":1},{"Id":"x"}]})", food, &error));
    EXPECT_NE(error.find("Foods[1].Id"), std::string::npos) << error;
    EXPECT_FALSE(FromJsonText(R"({"Foods":{}})", food));
}

// The depth has to be checked before parsing, since a parser that recurses per level could exhaust
// the stack on 10001 levels.
TEST(RecordJsonTest, RefusesDeepNestingBeforeParsing) {
    std::string deep = R"({"Unknown":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
    UserData user;
    std::string error;
    EXPECT_FALSE(FromJsonText(deep, user, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // The depth check must follow string boundaries; these brackets are plain text and are never
    // closed.
    EXPECT_TRUE(FromJsonText(R"({"Unknown":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", user))
        << "brackets inside strings do not count";
}

}  // namespace
