/*
 * Checks what a launch makes of the stored settings: the language with its resource variant, the
 * sound mutes and volumes, and the splash texts. Each test that needs stored values writes them to
 * the save folder before Boot(), then runs the script up to the preload, where the choices have
 * been made. What the game stored is read both from the running setting component and from the
 * file on disk.
 */
#include <optional>
#include <string>

#include "StartupFixture.h"
#include "frame/player/TovSettingHelper.h"
#include "tov/data/LocalizationManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"

namespace {

using TovFramework::Game;

// One launch: what is stored and what the system speaks go in, and the chosen language, its
// variant and the setting left behind come out.
struct LanguageCase {
    const char* name;
    std::optional<std::string> stored;  // "Setting.Language" before the start
    std::string system;
    std::string language;               // chosen
    std::string variant;
    // Empty means the setting must still be absent after the launch.
    std::optional<std::string> storedAfter;
};

class LanguageTest : public StartupFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, TheLanguageAndItsVariantFollowTheRules) {
    const auto& c = GetParam();
    // Without a stored value no settings file is seeded at all, which is the state of a first
    // launch.
    if (c.stored) {
        Mossvale::TovSettingHelper seed(root / "save");
        seed.SetString("Setting.Language", *c.stored);
        ASSERT_TRUE(seed.Save());
    }
    Boot();
    Frames(1);
    // The system language is replaced after the first frame and before the preload is reached, so
    // that the choice is made from the case's value and not the computer's.
    Game::Localization->SetSystemLanguage(c.system);
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    EXPECT_EQ(Game::Localization->Language(), c.language);
    EXPECT_EQ(Game::Resource->CurrentVariant(), c.variant);
    if (c.storedAfter) {
        EXPECT_EQ(Game::Setting->GetString("Setting.Language"), *c.storedAfter);
        // A second helper loads the file afresh, which shows that the value was saved and not just
        // held in memory.
        Mossvale::TovSettingHelper disk(root / "save");
        ASSERT_TRUE(disk.Load());
        EXPECT_EQ(disk.GetString("Setting.Language").value_or(""), *c.storedAfter);
    } else {
        EXPECT_FALSE(Game::Setting->HasSetting("Setting.Language"));
    }
}

// A usable stored name beats the system language. An unsupported language, stored or from the
// system, becomes English and is written back. "Elvish" is no language name, so the system's
// Korean is used while the stored text stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Start, LanguageTest,
    ::testing::Values(
        LanguageCase{"SupportedSystemLanguageIsNotStored", std::nullopt, "German", "German", "de-AT", std::nullopt},
        LanguageCase{"UnsupportedSystemLanguageStoresEnglish", std::nullopt, "ChineseTraditional", "English", "en-us",
                     "English"},
        LanguageCase{"StoredTraditionalChineseBecomesEnglish", "ChineseTraditional", "Japanese", "English", "en-us",
                     "English"},
        LanguageCase{"StoredFrenchUsesTheBelgianVariant", "French", "English", "French", "fr-BE", "French"},
        LanguageCase{"StoredSpanishUsesTheArgentineVariant", "Spanish", "English", "Spanish", "es-AR", "Spanish"},
        LanguageCase{"UnparsableStoredNameKeepsTheSystemLanguage", "Elvish", "Korean", "Korean", "ko-KR", "Elvish"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored mutes are kept; the volumes are reset at every launch.
TEST_F(StartupFixture, SoundSettingsKeepMutesAndResetVolumes) {
    {
        // The block ends the seeding helper before the game opens the same folder.
        Mossvale::TovSettingHelper seed(root / "save");
        seed.SetBool("Setting.MusicMuted", true);
        seed.SetFloat("Setting.MusicVolume", 0.9f);
        seed.SetFloat("Setting.SoundVolume", 0.2f);
        ASSERT_TRUE(seed.Save());
    }
    Boot();
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    EXPECT_TRUE(Game::Sound->IsMuted("Music"));
    EXPECT_FALSE(Game::Sound->IsMuted("Sound"));
    EXPECT_FALSE(Game::Sound->IsMuted("UISound"));
    // The seeded 0.9 and 0.2 are gone: music comes back at 0.3 and sound at 1.
    EXPECT_FLOAT_EQ(Game::Sound->GetVolume("Music"), 0.3f);
    EXPECT_FLOAT_EQ(Game::Sound->GetVolume("Sound"), 1.0f);
    EXPECT_FLOAT_EQ(Game::Sound->GetVolume("UISound"), 1.0f);
}

// The built-in dictionary gives the splash its texts before "Default" loads.
TEST_F(StartupFixture, TheSplashSpeaksTheChosenLanguage) {
    {
        Mossvale::TovSettingHelper seed(root / "save");
        seed.SetString("Setting.Language", "German");
        ASSERT_TRUE(seed.Save());
    }
    Boot();
    ASSERT_TRUE(Script("wait-until procedure == ProcedurePreload within 2"));
    // This is read during the preload, while the splash is still waiting for RealNameDone().
    EXPECT_EQ(Game::Localization->GetString("Splash.Start"), "Spielen");
    // Lets start-up go on from the splash to the main procedure.
    Preload().RealNameDone();
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 5"));
    // A missing key comes back as text starting with "<NoKey>", so a piece's name without that
    // prefix shows that the full dictionary has loaded.
    EXPECT_FALSE(Game::Localization->GetString("Box_1101").starts_with("<NoKey>"));
}

}  // namespace
