// Configuration entries and their loads; dictionaries in XML with the
// current language, duplicate keys and damaged files; lookups with arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovFixture.h"
#include "tov/core/EventPool.h"
#include "tov/data/ConfigManager.h"
#include "tov/data/LoadDataEvents.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"

using namespace TovFramework;

namespace {

// Checks configuration entries, dictionary parsing and placeholder formatting, with asset files
// read through a resource manager. The fixture passes one resource manager and one event pool to
// the config and localization managers, and its subscribers turn load events into text lines in
// log. A loading test writes an asset, calls ReadData, advances frames, then compares log and the
// stored values. Other checks call AddConfig, ParseData or Format directly and read the result at
// once, with no frame in between.
class DataTest : public TovFixture {
protected:
    // Resources update before events, so a load that completes in a frame has its event delivered
    // in that same frame. The dictionary tests advance a single Frame and depend on this order.
    DataTest() : resources(Assets(), time), config(resources, events), localization(resources, events, "English") {
        updates.push_back([this] { resources.Update(); });
        updates.push_back([this] { events.Update(); });
        events.Subscribe<LoadConfigSuccessEventArgs>([this](const void*, LoadConfigSuccessEventArgs& e) {
            log.push_back("config ok " + e.ConfigAssetName);
        });
        events.Subscribe<LoadConfigFailureEventArgs>([this](const void*, LoadConfigFailureEventArgs& e) {
            log.push_back("config failed " + e.ErrorMessage);
        });
        events.Subscribe<LoadDictionarySuccessEventArgs>([this](const void*, LoadDictionarySuccessEventArgs& e) {
            // This cast throws unless the user data holds a std::string, so a dictionary load that
            // is to succeed must pass one, even an empty one.
            log.push_back("dictionary ok " + e.DictionaryAssetName + " " + std::any_cast<std::string>(e.UserData));
        });
        events.Subscribe<LoadDictionaryFailureEventArgs>([this](const void*, LoadDictionaryFailureEventArgs& e) {
            log.push_back("dictionary failed " + e.ErrorMessage);
        });
    }
    EventPool events;
    ResourceManager resources;
    ConfigManager config;
    LocalizationManager localization;
    std::vector<std::string> log;
};

const char* kDictionary = R"(<?xml version="1.0" encoding="utf-8"?>
<Dictionaries>
  <Dictionary Language="English">
    <String Key="Start" Value="Start"/>
    <String Key="Reward" Value="You got {0} gold and {1} gems"/>
  </Dictionary>
  <Dictionary Language="German">
    <String Key="Start" Value="Los"/>
    <String Key="OnlyGerman" Value="Nur"/>
  </Dictionary>
</Dictionaries>
)";

}  // namespace

TEST_F(DataTest, ConfigEntriesKeepAllFourValuesAndRefuseDuplicates) {
    EXPECT_TRUE(config.AddConfig("Speed", false, 3, 2.5f, "2.5"));
    EXPECT_FALSE(config.AddConfig("Speed", true, 0, 0, ""));
    EXPECT_FALSE(config.AddConfig("", true, 0, 0, ""));
    EXPECT_EQ(config.GetInt("Speed"), 3);
    EXPECT_FLOAT_EQ(config.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(config.GetString("Speed"), "2.5");
    // The fallback is true, so false can only come from the stored entry. It also shows that the
    // refused second Speed, which carried true, overwrote nothing.
    EXPECT_FALSE(config.GetBool("Speed", true));
    EXPECT_TRUE(config.GetBool("Missing", true));
    EXPECT_EQ(config.GetString("Missing", "none"), "none");
}

TEST_F(DataTest, ConfigLoadsGoThroughTheParserAndReportEvents) {
    WriteAsset("Configs/DefaultConfig.txt", "Volume\t1\n");
    config.ReadData("Assets/GameMain/Configs/DefaultConfig.txt", 100);  // no parser yet
    Frames(2);
    config.SetParser([](ConfigManager& c, const LoadedAsset& asset, const std::any&) {
        // The first six characters of the asset text are the name Volume. AddConfig refuses a name
        // it already holds, so a successful load also shows that the earlier attempt without a
        // parser stored nothing.
        return c.AddConfig(asset.Text().substr(0, 6), true, 1, 1, "1");
    });
    config.ReadData("Assets/GameMain/Configs/DefaultConfig.txt", 100);
    config.ReadData("Assets/GameMain/Configs/Missing.txt", 100);
    Frames(2);
    // One line for each ReadData call, in call order: no parser, parsed, file missing.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("no configuration parser"), std::string::npos);
    EXPECT_EQ(log[1], "config ok Assets/GameMain/Configs/DefaultConfig.txt");
    EXPECT_NE(log[2].find("'Assets/GameMain/Configs/Missing.txt'"), std::string::npos);
    EXPECT_TRUE(config.GetBool("Volume"));
}

TEST_F(DataTest, DictionaryTakesOnlyTheCurrentLanguage) {
    WriteAsset("Localization/English/Default.xml", kDictionary);
    localization.ReadData("Assets/GameMain/Localization/English/Default.xml", 100, std::string("preload"));
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"dictionary ok Assets/GameMain/Localization/English/Default.xml preload"});
    // Start and Reward make two; reading the German section too would bring in OnlyGerman as a
    // third key.
    EXPECT_EQ(localization.DictionaryCount(), 2);
    EXPECT_EQ(localization.GetString("Start"), "Start");
    EXPECT_FALSE(localization.HasRawString("OnlyGerman"));
    // Arguments may mix numbers and strings. Without arguments, as in the next check, the
    // placeholders come back untouched.
    EXPECT_EQ(localization.GetString("Reward", 30, "5"), "You got 30 gold and 5 gems");
    EXPECT_EQ(localization.GetString("Reward"), "You got {0} gold and {1} gems");
    EXPECT_EQ(localization.GetString("Nope"), "<NoKey>Nope");

    // A second manager with the same system language shows that SetLanguage changes which section
    // ParseData takes, while SystemLanguage keeps its constructor value.
    LocalizationManager german(resources, events, "English");
    german.SetLanguage("German");
    EXPECT_EQ(german.SystemLanguage(), "English");
    ASSERT_TRUE(german.ParseData(kDictionary, "built-in"));
    EXPECT_EQ(german.GetString("Start"), "Los");
}

TEST_F(DataTest, DamagedDictionariesFailNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // part of the error
    };
    const Case cases[] = {
        {"<Dictionaries>\n<Dictionary Language=\"English\">\n<String Key=\"A\" Value=\"1\"/>\n<String Key=\"A\" "
         "Value=\"2\"/>\n</Dictionary></Dictionaries>",
         "line 4: key 'A' is already present"},
        {"<Dictionaries>\n<Dictionary Language=\"English\">\n<String Key=\"B\" Value=\"1\">\n</Dictionaries>", "line 4"},
        {"<Other/>", "no \"Dictionaries\" root"},
        {"<Dictionaries>\n<Dictionary Language=\"English\">\n\n<String Value=\"x\"/></Dictionary></Dictionaries>",
         "line 4: a \"String\" needs"},
    };
    for (const auto& c : cases) {
        // A new manager for each case keeps keys accepted before a fault, such as A in the first
        // case, from clashing with later ones.
        LocalizationManager fresh(resources, events, "English");
        std::string error;
        EXPECT_FALSE(fresh.ParseData(c.text, "Default.xml", &error)) << c.text;
        EXPECT_NE(error.find("'Default.xml'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // A key the built-in dictionary already gave fails the later dictionary; earlier strings stay.
    localization.AddRawString("Reward", "built in");
    WriteAsset("Localization/English/Default.xml", kDictionary);
    localization.ReadData("Assets/GameMain/Localization/English/Default.xml", 100, std::string());
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("dictionary failed"), std::string::npos);
    EXPECT_NE(log[0].find("line 5: key 'Reward'"), std::string::npos) << log[0];
    EXPECT_EQ(localization.GetString("Start"), "Start");
    EXPECT_EQ(localization.GetString("Reward"), "built in");
}

TEST(LocalizationFormat, FillsNumberedPlaceholders) {
    struct Case { const char* pattern; std::vector<std::string> args; const char* expected; };
    // An index beyond the arguments, a name or empty braces stay as written, while a valid index
    // may repeat or come out of order.
    const Case cases[] = {
        {"{0}/{1}", {"3", "10"}, "3/10"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{x} and {}", {"a"}, "{x} and {}"},
        {"no braces", {"a"}, "no braces"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationManager::Format(c.pattern, c.args), c.expected) << c.pattern;
}
