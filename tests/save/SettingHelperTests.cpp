// The settings helper: the backup rule, recovery from damaged files, and how
// typed values are held as text.
#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "frame/player/FoodInfo.h"
#include "frame/player/TovSettingHelper.h"
#include "tov/platform/SettingComponent.h"

namespace {

using Mossvale::SettingMap;
using Mossvale::TovSettingHelper;

// The tests steer the backup rule through GuideStep alone; Gold stays at 7 as filler. UserAt(5)
// gives {"Gold":7,"GuideStep":5}.
std::string UserAt(int guideStep) { return "{\"Gold\":7,\"GuideStep\":" + std::to_string(guideStep) + "}"; }

// A step of 5 makes this a started game, whose file may overwrite the backup, while step 0 below
// makes the loader prefer the backup. "Setting.Language" is a marker: "main" or "backup" in the
// loaded map shows which file it came from.
const SettingMap startedGame{{"UserInfo.User", UserAt(5)}, {"Setting.Language", "main"}};
const SettingMap freshGame{{"UserInfo.User", UserAt(0)}, {"Setting.Language", "main"}};
// With no player record at all this follows the same rule as step 0: a usable backup wins, and
// nothing is copied over the backup.
const SettingMap settingsOnly{{"Setting.Language", "main"}};
// Differs from the main maps in both step and language, so a restored or overwritten file cannot
// be mistaken for one left alone.
const SettingMap olderBackup{{"UserInfo.User", UserAt(3)}, {"Setting.Language", "backup"}};
// The map is taken by value, so the shared constants stay as they are; the key is added or
// replaced in the copy only.
SettingMap With(SettingMap settings, const std::string& key, const std::string& value) {
    settings[key] = value;
    return settings;
}

// Each value names the bytes the file must hold after Load, measured against what the case wrote
// beforehand, not against a decoded map.
enum class MainAfter { Same, Backup, Missing };
enum class BackupAfter { Same, Main, Missing };

struct LoadCase {
    const char* name;
    // nullopt means the file is not created at all, which differs from a file with empty or
    // damaged content.
    std::optional<std::string> main;
    std::optional<std::string> backup;
    // What Load returns. It is independent of setAside: a damaged TaskInfo is set aside yet
    // answers true, while a fresh game with a junk backup answers false with nothing set aside.
    bool answer;
    MainAfter mainAfter;
    BackupAfter backupAfter;
    const char* language;  // "Setting.Language" in the map afterwards, "" for none
    bool setAside;         // the damaged main file is kept beside as ".bad"
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadTest : public SaveFolderTest<::testing::TestWithParam<LoadCase>> {};

// Writes the case's files, loads once, then checks the answer, both files on disk, the map in
// memory and the set-aside copy. Both files must be written before Load, since the rule compares
// the two.
TEST_P(LoadTest, AppliesTheBackupRule) {
    const auto& c = GetParam();
    if (c.main) Write(MainFile(), *c.main);
    if (c.backup) Write(BackFile(), *c.backup);

    TovSettingHelper helper(folder);
    EXPECT_EQ(helper.Load(), c.answer);

    // Read gives an empty optional for a missing file, so the comparisons below cover absence as
    // well as content.
    auto main = Read(MainFile());
    auto backup = Read(BackFile());
    switch (c.mainAfter) {
        case MainAfter::Same: EXPECT_EQ(main, c.main); break;
        case MainAfter::Backup: EXPECT_EQ(main, c.backup); break;
        case MainAfter::Missing: EXPECT_FALSE(main); break;
    }
    switch (c.backupAfter) {
        case BackupAfter::Same: EXPECT_EQ(backup, c.backup); break;
        case BackupAfter::Main: EXPECT_EQ(backup, c.main); break;
        case BackupAfter::Missing: EXPECT_FALSE(backup); break;
    }
    // value_or("") turns an absent key into "", which is how a case says that no language was
    // loaded.
    EXPECT_EQ(helper.GetString("Setting.Language").value_or(""), c.language);
    // With setAside false the expected value is nullopt, so the test also fails if a ".bad" file
    // appears where none belongs. Otherwise it must match the damaged main file byte for byte.
    EXPECT_EQ(Read(AsideFile()), c.setAside ? c.main : std::nullopt);
}

std::string Bytes(const SettingMap& settings) { return SaveFolder::Encode(settings); }
// Cuts the last three bytes, so the header survives and the content ends too early. The input
// needs at least three bytes: for a shorter one the unsigned subtraction wraps and substr returns
// it whole.
std::string Truncated(std::string bytes) { return bytes.substr(0, bytes.size() - 3); }

// The explicit length 5 in std::string("XYZ\0\0", 5) keeps the two zero bytes, which a conversion
// from a C string would drop; only the first three bytes then differ from an empty settings file.
// A damaged player record makes the whole main file give way to the backup, while a damaged
// TaskInfo leaves main in use, keeps a copy aside and holds back the backup refresh. The lambda at
// the end turns names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Backup, LoadTest,
    ::testing::Values(
        LoadCase{"StartedGameRefreshesTheBackup", Bytes(startedGame), Bytes(olderBackup), true, MainAfter::Same,
                 BackupAfter::Main, "main", false},
        LoadCase{"StartedGameMakesTheFirstBackup", Bytes(startedGame), std::nullopt, true, MainAfter::Same,
                 BackupAfter::Main, "main", false},
        LoadCase{"FirstTutorialStepTakesTheBackup", Bytes(freshGame), Bytes(olderBackup), true, MainAfter::Backup,
                 BackupAfter::Same, "backup", false},
        LoadCase{"NoPlayerRecordNoBackupCopiesNothing", Bytes(settingsOnly), std::nullopt, true, MainAfter::Same,
                 BackupAfter::Missing, "main", false},
        LoadCase{"NoPlayerRecordTakesTheBackup", Bytes(settingsOnly), Bytes(olderBackup), true, MainAfter::Backup,
                 BackupAfter::Same, "backup", false},
        LoadCase{"MissingMainTakesTheBackup", std::nullopt, Bytes(olderBackup), true, MainAfter::Backup,
                 BackupAfter::Same, "backup", false},
        LoadCase{"NewInstallation", std::nullopt, std::nullopt, true, MainAfter::Missing, BackupAfter::Missing, "",
                 false},
        LoadCase{"OtherMagicIsSetAsideAndTheBackupRestored", std::string("XYZ\0\0", 5), Bytes(olderBackup), false,
                 MainAfter::Backup, BackupAfter::Same, "backup", true},
        LoadCase{"OtherMagicWithoutBackupIsSetAside", std::string("XYZ\0\0", 5), std::nullopt, false,
                 MainAfter::Missing, BackupAfter::Missing, "", true},
        LoadCase{"TruncatedMainIsSetAside", Truncated(Bytes(startedGame)), Bytes(olderBackup), false,
                 MainAfter::Backup, BackupAfter::Same, "backup", true},
        LoadCase{"DamagedPlayerRecordIsSetAside", Bytes(With(startedGame, "UserInfo.User", "{\"GuideStep\":")),
                 Bytes(olderBackup), false, MainAfter::Backup, BackupAfter::Same, "backup", true},
        LoadCase{"DamagedRecordKeepsTheOldBackup", Bytes(With(startedGame, "UserInfo.TaskInfo", "[1,2")),
                 Bytes(olderBackup), true, MainAfter::Same, BackupAfter::Same, "main", true},
        LoadCase{"DamagedBackupIsReplacedFromAStartedGame", Bytes(startedGame), std::string("junk"), true,
                 MainAfter::Same, BackupAfter::Main, "main", false},
        LoadCase{"DamagedBackupIsNotRestored", Bytes(freshGame), std::string("junk"), false, MainAfter::Same,
                 BackupAfter::Same, "main", false}),
    [](const auto& info) { return std::string(info.param.name); });

using SettingHelperTest = SaveFolder;

TEST_F(SettingHelperTest, SavesTheMapInTheFileFormatWithoutLeavingATemporaryFile) {
    TovSettingHelper helper(folder);
    ASSERT_TRUE(helper.Load());
    EXPECT_EQ(helper.Count(), 0);
    ASSERT_TRUE(helper.Save());
    // An empty map still produces a file: the three letters and two zero bytes, five bytes in all.
    EXPECT_EQ(Read(MainFile()), std::string("ELS\0\0", 5));

    // "b" is set before "a" on purpose: the file and the name list below must come out sorted,
    // whatever the order of the calls.
    helper.SetString("b", "2");
    helper.SetInt("a", -12);
    ASSERT_TRUE(helper.Save());
    EXPECT_EQ(Read(MainFile()), Encode({{"a", "-12"}, {"b", "2"}}));
    // Counts the folder's entries, with {} as the end iterator. Exactly one means that no
    // temporary file, backup or ".bad" file is left beside the main file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_EQ(helper.GetAllSettingNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(helper.FilePath(), (folder / "TovFrameworkSetting.dat").generic_string());
}

// The inner block destroys the first helper before the restart, so the test also shows that
// destruction does not write pending changes. Removing "kept" after Save touches memory only,
// which is why the restarted helper still finds 1.
TEST_F(SettingHelperTest, ChangesWithoutSaveAreGoneAfterARestart) {
    {
        TovSettingHelper helper(folder);
        helper.Load();
        helper.SetInt("kept", 1);
        helper.Save();
        helper.SetInt("lost", 2);
        EXPECT_TRUE(helper.RemoveSetting("kept"));
        EXPECT_FALSE(helper.RemoveSetting("never"));
    }
    TovSettingHelper restarted(folder);
    restarted.Load();
    EXPECT_EQ(restarted.GetInt("kept", -1), 1);
    EXPECT_FALSE(restarted.HasSetting("lost"));
}

// The defaults true and -7 match no number stored in the table, or, for the bool, differ from the
// one false row, so a fallback shows up in the results.
struct TextCase {
    const char* stored;
    bool asBool;        // GetBool with default true
    int asInt;          // GetInt with default -7
    float asFloat;      // GetFloat with default -7
};

// A number must take up the whole text and fit its type. "0.3" is no int, so GetInt gives -7 while
// GetFloat gives 0.3; "99999999999" is above the int limit of 2147483647 and also gives -7, yet
// reads as 1e11 as a float. An empty stored text acts like an unparsable one.
TEST_F(SettingHelperTest, TypedReadsParseTheStoredText) {
    const TextCase cases[] = {
        {"1", true, 1, 1.0f},       {"0", false, 0, 0.0f},         {"2", true, 2, 2.0f},
        {"-45", true, -45, -45.0f}, {"0.3", true, -7, 0.3f},       {"abc", true, -7, -7.0f},
        {"", true, -7, -7.0f},      {"99999999999", true, -7, 1e11f},
    };
    TovSettingHelper helper(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        helper.SetString("k", c.stored);
        EXPECT_EQ(helper.GetBool("k", true), c.asBool);
        EXPECT_EQ(helper.GetInt("k", -7), c.asInt);
        EXPECT_FLOAT_EQ(helper.GetFloat("k", -7), c.asFloat);
    }
    // A missing key gives the caller's default, or false and 0 when none is passed. GetString has
    // an empty optional instead, so an absent key can be told from a stored "".
    EXPECT_TRUE(helper.GetBool("missing", true));
    EXPECT_FALSE(helper.GetBool("missing"));
    EXPECT_EQ(helper.GetInt("missing"), 0);
    EXPECT_FALSE(helper.GetString("missing"));
}

TEST_F(SettingHelperTest, TypedWritesUseTheirTextForms) {
    // Nothing is loaded or saved here: the text form is fixed at the moment of the Set call, not
    // when the file is written.
    TovSettingHelper helper(folder);
    helper.SetBool("t", true);
    helper.SetBool("f", false);
    // Written as a subtraction because 2147483648 does not fit in an int, so its negation would
    // not be an int constant.
    helper.SetInt("i", -2147483647 - 1);
    helper.SetFloat("x", 0.3f);
    helper.SetFloat("y", 1.0f);
    EXPECT_EQ(helper.GetString("t"), "1");
    EXPECT_EQ(helper.GetString("f"), "0");
    EXPECT_EQ(helper.GetString("i"), "-2147483648");
    // The float is stored in a short form, not as the digits of its nearest double. The exact
    // comparison at the end proves that the short text still reads back to the same float.
    EXPECT_EQ(helper.GetString("x"), "0.3");
    EXPECT_EQ(helper.GetString("y"), "1");
    EXPECT_EQ(helper.GetFloat("x"), 0.3f);
}

TEST_F(SettingHelperTest, DamagedFilesAreLoggedOnceWithTheFileAndTheReason) {
    Write(MainFile(), "XYZ");
    Write(BackFile(), Encode(olderBackup));
    auto lines = LogLinesOf([&] { TovSettingHelper(folder).Load(); });
    // A fatal check, because the lines below index lines[0] and lines[1].
    ASSERT_EQ(lines.size(), 2u);  // set aside, restored
    // The searched text stops inside the bracket, so the message may add detail after the reason.
    EXPECT_NE(lines[0].find("TovFrameworkSetting.dat is damaged (not a settings file"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("set aside as"), std::string::npos);
    EXPECT_NE(lines[1].find("restored from the backup"), std::string::npos) << lines[1];
}

TEST_F(SettingHelperTest, AnOversizedFileIsSetAsideUnread) {
    Write(MainFile(), Encode(startedGame));
    // The file grows to 65 * 1048576 = 68157440 bytes behind a valid encoding of a started game,
    // so the beginning of the file gives no cause for refusal.
    std::filesystem::resize_file(MainFile(), 65u << 20);  // sparse: no real 65 MB written
    Write(BackFile(), Encode(olderBackup));
    TovSettingHelper helper(folder);
    EXPECT_FALSE(helper.Load());
    // Compares the size instead of reading the content back, which would pull the whole file into
    // memory.
    EXPECT_EQ(std::filesystem::file_size(AsideFile()), 65u << 20);
    EXPECT_EQ(Read(MainFile()), Encode(olderBackup));
    EXPECT_EQ(helper.GetString("Setting.Language"), "backup");
}

// A main file that is there but cannot be read (here a folder in its place)
// is handled like a damaged one: set aside, and the backup's started game
// stands in, so the next save cannot write a near-empty game over it.
TEST_F(SettingHelperTest, AnUnreadableMainFileIsSetAsideAndTheBackupRestored) {
    std::filesystem::create_directories(MainFile());
    Write(MainFile() / "kept", "the player's bytes");
    Write(BackFile(), Encode(olderBackup));
    TovSettingHelper helper(folder);
    EXPECT_FALSE(helper.Load());
    EXPECT_EQ(helper.GetString("Setting.Language"), "backup");
    // SaveLost stays false because the backup's game took the place of the unreadable one; the
    // next test has the opposite case.
    EXPECT_FALSE(helper.SaveLost());
    EXPECT_EQ(Read(AsideFile() / "kept"), "the player's bytes");
    helper.SetString("Setting.SoundMuted", "0");  // what start-up writes first
    ASSERT_TRUE(helper.Save());
    // Save writes the main file only. The backup changes during Load, and here it must still hold
    // the started game after the first save.
    EXPECT_EQ(Read(BackFile()), Encode(olderBackup));
    TovSettingHelper restarted(folder);
    // The main file now holds the restored map plus the new setting, so this load is an ordinary
    // one and step 3 is read from it.
    EXPECT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.GetString("UserInfo.User"), UserAt(3));
}

// Without a usable backup the new game is told its save was kept aside; when
// the unreadable file cannot even be set aside, nothing is written over it.
TEST_F(SettingHelperTest, AnUnreadableMainFileIsNeverWrittenOver) {
    std::filesystem::create_directories(MainFile());
    Write(BackFile(), "junk");
    {
        TovSettingHelper helper(folder);
        helper.Load();
        EXPECT_TRUE(helper.SaveLost());
        EXPECT_EQ(helper.Count(), 0);
        // With main unreadable, a damaged backup is set aside too, under its own name, instead of
        // being left in place.
        EXPECT_EQ(Read(folder / "TovFrameworkSettingBack.dat.bad"), "junk");
        // This save succeeds because setting the folder aside has freed the main file's name.
        EXPECT_TRUE(helper.Save());
    }
    // The save above left a regular file here; it must go before a folder can take its place
    // again.
    std::filesystem::remove(MainFile());
    std::filesystem::create_directories(MainFile());
    Write(MainFile() / "kept", "x");
    // The names run from ".bad" over ".bad2" to ".bad100"; the first has no number. Each name gets
    // a folder with a file inside, because a rename can replace an empty folder but not a filled
    // one. remove_all first clears whatever the block above set aside.
    for (int i = 1; i <= 100; ++i) {  // every name it could be set aside under is taken
        auto name = AsideFile().string() + (i == 1 ? "" : std::to_string(i));
        std::filesystem::remove_all(name);
        std::filesystem::create_directories(name);
        Write(std::filesystem::path(name) / "taken", "x");
    }
    TovSettingHelper helper(folder);
    helper.Load();
    helper.SetString("Setting.SoundMuted", "0");
    EXPECT_FALSE(helper.Save());
    // A second attempt must be refused as well: the first failure does not lift the block on
    // writing.
    EXPECT_FALSE(helper.Save());
    EXPECT_TRUE(std::filesystem::is_directory(MainFile()));
    EXPECT_EQ(Read(MainFile() / "kept"), "x");
}

// Each load moves the damaged file away, so the next round writes a new main file, and the
// set-aside name counts up instead of replacing the earlier copy.
TEST_F(SettingHelperTest, RepeatedDamageKeepsEveryDamagedFile) {
    for (const char* junk : {"first", "second", "third"}) {
        Write(MainFile(), junk);
        TovSettingHelper(folder).Load();
    }
    EXPECT_EQ(Read(folder / "TovFrameworkSetting.dat.bad"), "first");
    EXPECT_EQ(Read(folder / "TovFrameworkSetting.dat.bad2"), "second");
    EXPECT_EQ(Read(folder / "TovFrameworkSetting.dat.bad3"), "third");
}

}  // namespace

namespace {

TEST(SettingStoreTest, ForwardsToItsHelperAndReadsRecords) {
    // Without a helper the component answers with neutral values: -1 tells "no store" apart from
    // an empty store's 0, and reads give back the caller's default.
    TovFramework::SettingComponent none;
    EXPECT_EQ(none.Count(), -1);
    EXPECT_FALSE(none.Load());
    EXPECT_EQ(none.GetInt("x", 4), 4);

    // The process id keeps test runs that go on at the same time out of each other's folder. This
    // test has no fixture, so it removes the folder itself at the end.
    auto folder = std::filesystem::temp_directory_path() / ("mossvale-save-store-" + std::to_string(::getpid()));
    TovFramework::SettingComponent store(std::make_unique<TovSettingHelper>(folder));
    Mossvale::FoodInfo food{{{1601, 3}}};
    store.SetObject("food", food);
    EXPECT_EQ(store.GetString("food"), R"({"Foods":[{"Id":1601,"Num":3}]})");
    EXPECT_EQ(store.GetObject<Mossvale::FoodInfo>("food"), food);
    Mossvale::FoodInfo fallback{{{2601, 1}}};
    store.SetString("empty", "");
    store.SetString("broken", "{\"Foods\":");
    // Missing, empty and broken text all lead to the fallback. ReadObject is the call that tells
    // damage apart, with the status Bad.
    EXPECT_EQ(store.GetObject("missing", fallback), fallback);
    EXPECT_EQ(store.GetObject("empty", fallback), fallback);
    EXPECT_EQ(store.GetObject("broken", fallback), fallback);
    EXPECT_FALSE(store.GetObject<Mossvale::FoodInfo>("broken"));
    EXPECT_EQ(store.ReadObject<Mossvale::FoodInfo>("broken").status, TovFramework::RecordReadStatus::Bad);
    // "food", "empty" and "broken" make three; asking for "missing" with a fallback has not stored
    // it.
    EXPECT_EQ(store.Count(), 3);
    // The stale entry proves that the list is replaced, not appended to.
    std::vector<std::string> names{"stale"};
    store.GetAllSettingNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"broken", "empty", "food"}));
    store.RemoveAllSettings();
    EXPECT_EQ(store.Count(), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
