// The shipped content loads through the game's own loaders: every table in
// its text and compiled form, the island layout and outlines, and the ten
// dictionaries.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "board/grid/BoxColliderInfo.h"
#include "board/grid/LevelInfo.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "frame/tables/DataTableExtension.h"
#include "tov/core/EventPool.h"
#include "tov/data/DataTableManager.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(MOSSVALE_SOURCE_DIR) / "data" / "GameMain";
// Compiled tables are made by the build, so they are read from the generated directory and not
// from the source tree.
const std::filesystem::path kCompiled = std::filesystem::path(MOSSVALE_GENERATED_DIR) / "GameMain" / "DataTables";

// Each name serves as the key of the row type and as the file name, so Box finds its row type and
// reads Box.txt and Box.bytes.
const char* const kTables[] = {"Music", "Scene", "Sound", "UIForm", "UISound", "Entity", "Box",
                               "Order", "Witch", "Level", "Sign", "Castle", "Talk"};

TEST(ContentLoad, EveryTableReadsTheSameRowsAsTextAndAsCompiled) {
    for (const char* name : kTables) {
        SCOPED_TRACE(name);
        const auto* type = Mossvale::DataTableExtension::FindRowType(name);
        ASSERT_NE(type, nullptr);
        auto text = type->makeTable("");
        auto error = TovFramework::DataTableManager::LoadDataTableFromFile(*text, name, kData / "DataTables" / (std::string(name) + ".txt"));
        ASSERT_FALSE(error) << *error;
        // Two empty tables would agree in everything below, so the text form must hold at least
        // one row.
        EXPECT_GT(text->Count(), 0u);

        auto bytes = Engine::Files::ReadAll(kCompiled / (std::string(name) + ".bytes"));
        ASSERT_TRUE(bytes) << "the build compiles every table";
        auto compiled = type->makeTable("");
        error = TovFramework::DataTableManager::ParseDataTable(*compiled, name, *bytes, true);
        ASSERT_FALSE(error) << *error;
        // This has to stop the test on a mismatch, because the loop below indexes both lists by
        // the size of the text one.
        ASSERT_EQ(compiled->Count(), text->Count());
        const auto a = text->Rows();
        const auto b = compiled->Rows();
        // Ids are compared position by position, so the same rows in another order fail too. The
        // other columns are not compared.
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->Id(), b[i]->Id());
    }
}

TEST(ContentLoad, LayoutHasEveryCellAndAWitchPointPerStage) {
    auto layout = Mossvale::LevelInfo::Load(kData / "Level" / "Tile.asset.json");
    ASSERT_TRUE(layout);
    // 71 rows of 30 columns, 2130 cells in all.
    EXPECT_EQ(layout->Levels.size(), 71u * 30u);
    EXPECT_EQ(layout->Witchs.size(), 36u);

    auto outlines = Mossvale::BoxColliderInfo::Load(kData / "Level" / "BoxCollider.asset.json");
    ASSERT_TRUE(outlines);
    std::set<int> outlined;
    for (const auto& attr : outlines->BoxColliders) outlined.insert(attr.BoxId);
    for (const auto& cell : layout->Levels) {
        // A cell without land, or with a box id of 1000 or less, needs no outline. A land cell
        // holding 1301 must find 1301 among the outline ids.
        if (cell.TileType > 0 && cell.BoxId > 1000) {
            EXPECT_TRUE(outlined.contains(cell.BoxId)) << cell.BoxId;
        }
    }
}

TEST(ContentLoad, EachLanguageReadsItsOwnTranslatedDictionary) {
    Engine::Time time;
    TovFramework::ResourceManager resources(Engine::AssetPaths(), time);
    TovFramework::EventPool events;
    // A file that cannot be read and a dictionary that does not parse both come back as false, so
    // one ASSERT_TRUE covers both.
    auto read = [&](const std::string& language, TovFramework::LocalizationManager& into) {
        into.SetLanguage(language);
        auto text = Engine::Files::ReadAll(kData / "Localization" / language / "Dictionaries" / "Default.xml");
        std::string error;
        return text && into.ParseData(*text, language, &error);
    };
    TovFramework::LocalizationManager english(resources, events);
    // The other nine languages are measured against English, so nothing below means much without
    // it.
    ASSERT_TRUE(read("English", english));
    for (const char* language : {"ChineseSimplified", "French", "German", "Indonesian", "Italian", "Japanese",
                                 "Korean", "Spanish", "Vietnamese"}) {
        SCOPED_TRACE(language);
        // A new manager for each language keeps entries of the one before from filling a gap.
        TovFramework::LocalizationManager localization(resources, events);
        ASSERT_TRUE(read(language, localization));
        EXPECT_EQ(localization.DictionaryCount(), english.DictionaryCount());
        for (const char* key : {"NoSpace", "Talk_1000000", "Box_20001", "witch_dialog_18"}) {
            EXPECT_FALSE(localization.GetRawString(key).empty()) << key;
            // Text equal to the English one means that the entry was carried over without being
            // translated.
            EXPECT_NE(localization.GetRawString(key), english.GetRawString(key)) << key << " is not translated";
        }
        // The 9 must have replaced the placeholder, so no {0} may be left in the wording.
        EXPECT_EQ(localization.GetString("Unlock at level", 9).find("{0}"), std::string::npos);
    }
}

}  // namespace
