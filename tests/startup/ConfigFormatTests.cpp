/*
 * Checks how configuration rows get into a ConfigManager and how they read back. TableConfigHelper
 * parses either tab-separated text or length-prefixed bytes into the manager, and the tests then
 * look at the result, the entry count and the typed getters. GoogleTest builds the fixture anew
 * for each test, so counts start from an empty manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tov/core/EventPool.h"
#include "tov/data/ConfigManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/data/TableConfigHelper.h"

namespace {

using TovFramework::ConfigManager;
using TovFramework::TableConfigHelper;

class ConfigFormat : public ::testing::Test {
protected:
    // Members are built in this order: resources needs time, and config needs both resources and
    // events.
    Engine::Time time;
    TovFramework::ResourceManager resources{Engine::AssetPaths(), time};
    TovFramework::EventPool events;
    ConfigManager config{resources, events};
};

struct TextCase {
    const char* name;
    std::string text;
    bool accepted;
    int entries;
};

class ConfigText : public ConfigFormat, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ConfigText, RowsOfFiveColumnsAreRead) {
    EXPECT_EQ(TableConfigHelper::ParseText(config, GetParam().text), GetParam().accepted);
    EXPECT_EQ(config.Count(), GetParam().entries);
}

// A row starts with a tab, so "\t1\tA\t\t7" splits into "", "1", "A", "", "7": five columns, the
// name third and the value fifth. A failing row stops the parse, but rows read before it stay,
// hence one entry.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigText,
    ::testing::Values(TextCase{"CommentsAndEmptyRowsSkipped", "#\tx\n\n\t1\tA\t\t7\r\n\r\n\t2\tB\t\tx\r", true, 2},
                      TextCase{"FourColumnsFail", "\t1\tA\t7\n", false, 0},
                      TextCase{"SixColumnsFailAfterEarlierRows", "\t1\tA\t\t7\n\t2\tB\t\t8\textra\n", false, 1},
                      TextCase{"DuplicateNameFails", "\t1\tA\t\t7\n\t2\tA\t\t8\n", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFormat, OneTextGivesFourValues) {
    ASSERT_TRUE(TableConfigHelper::ParseText(config, "\t1\tOne\t\t1\n\t2\tYes\t\ttrue\n\t3\tHalf\t\t0.5\n"));
    EXPECT_FALSE(config.GetBool("One", true));
    EXPECT_EQ(config.GetInt("One"), 1);
    EXPECT_FLOAT_EQ(config.GetFloat("One"), 1.0f);
    EXPECT_EQ(config.GetString("One"), "1");
    EXPECT_TRUE(config.GetBool("Yes"));
    // The name exists, so text that is no number gives 0 and not the default of 9.
    EXPECT_EQ(config.GetInt("Yes", 9), 0);
    EXPECT_FLOAT_EQ(config.GetFloat("Yes", 9), 0.0f);
    EXPECT_EQ(config.GetInt("Half", 9), 0);
    EXPECT_FLOAT_EQ(config.GetFloat("Half"), 0.5f);
}

TEST_F(ConfigFormat, TheBinaryFormIsLengthPrefixedPairs) {
    // The explicit sizes count prefixes and text: 1+4+1+5 is 11 and 1+1+1+2 is 5. The literal is
    // split before 42 because the digits would otherwise join the \x02 escape.
    const std::string bytes = std::string("\x04Name\x05Value", 11) + std::string("\x01N\x02" "42", 5);
    ASSERT_TRUE(TableConfigHelper::ParseBytes(config, bytes));
    EXPECT_EQ(config.GetString("Name"), "Value");
    EXPECT_EQ(config.GetInt("N"), 42);
    // The prefix promises nine bytes and only five follow.
    EXPECT_FALSE(TableConfigHelper::ParseBytes(config, std::string("\x09Short", 6)));
}

}  // namespace
