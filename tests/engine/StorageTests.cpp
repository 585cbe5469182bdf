/*
 * Checks what the engine keeps on disk, how it picks its data folder and where the application
 * takes its wall time from. Preferences are saved through one object and loaded through another,
 * so the values must have come through the file. The folder test sets environment variables of the
 * whole process, and its steps depend on which are set at that moment.
 */
#include <sys/stat.h>

#include "EngineFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"

namespace {

using StorageTest = EngineFixture;

TEST_F(StorageTest, PreferencesRoundTripWithOwnerOnlyPermissions) {
    Engine::PlayerPrefs prefs(folder / "prefs.json");
    prefs.SetInt("PrivcySelect", 1);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("UserToken", "t-123");
    // The later call replaces both the value and its type, so asking for the integer afterwards
    // yields the caller's default.
    prefs.SetInt("Twice", 1);
    prefs.SetString("Twice", "now a string");
    ASSERT_TRUE(prefs.Save());

    struct stat info {};
    ASSERT_EQ(::stat((folder / "prefs.json").c_str(), &info), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits: read and
    // write for the owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Engine::PlayerPrefs again(folder / "prefs.json");
    again.Load();
    EXPECT_EQ(again.GetInt("PrivcySelect"), 1);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(again.GetString("UserToken"), "t-123");
    EXPECT_EQ(again.GetInt("Twice", -1), -1);  // a key holds one type
    EXPECT_EQ(again.GetString("Twice"), "now a string");
    EXPECT_EQ(again.GetInt("Missing", 7), 7);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndStartEmpty) {
    ASSERT_TRUE(Engine::Files::WriteAll(folder / "prefs.json", "{not json"));
    Engine::PlayerPrefs prefs(folder / "prefs.json");
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("anything"));
    // The text that could not be parsed stays on disk under this name while the preferences begin
    // anew.
    EXPECT_TRUE(Engine::Files::Exists(folder / "prefs.json.bad"));
}

TEST_F(StorageTest, DurableWriteReplacesWholeFilesAndLeavesNoTemporary) {
    const auto file = folder / "save.dat";
    // The last argument asks for the durable write, which goes by way of a .tmp file beside the
    // target; the check below makes sure none is left.
    ASSERT_TRUE(Engine::Files::WriteAll(file, "old", true));
    ASSERT_TRUE(Engine::Files::WriteAll(file, "new content", true));
    EXPECT_EQ(Engine::Files::ReadAll(file), "new content");
    EXPECT_FALSE(Engine::Files::Exists(folder / "save.dat.tmp"));
    ASSERT_TRUE(Engine::Files::Copy(file, folder / "copy.dat"));
    EXPECT_EQ(Engine::Files::ReadAll(folder / "copy.dat"), "new content");
    // A missing file gives an empty optional, which a caller can tell apart from an empty file.
    EXPECT_FALSE(Engine::Files::ReadAll(folder / "nothing.dat"));
}

TEST_F(StorageTest, DataFolderPrefersTheCommandLineThenTheEnvironment) {
    ::setenv("MOSSVALE_DATA_DIR", "/tmp/from-env", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve(std::string("/tmp/from-flag")), "/tmp/from-flag");
    // The variable is still set, so it decides once the flag is absent. Both are used as given,
    // while the XDG folder below gets a "mossvale" folder of its own inside it.
    EXPECT_EQ(Engine::DataFolder::Resolve(std::nullopt), "/tmp/from-env");
    ::unsetenv("MOSSVALE_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve(std::nullopt), "/tmp/xdg/mossvale");
}

TEST_F(StorageTest, InjectedClockDrivesTheApplicationsWallTime) {
    auto clock = std::make_unique<Engine::ManualWallClock>(1'700'000'000'000);
    // The application takes ownership in the next step, so this plain pointer is the way to move
    // the clock afterwards. It is valid while the application keeps that clock.
    auto* manual = clock.get();
    app->SetClock(std::move(clock));
    EXPECT_EQ(app->Clock().NowLocalMs(), 1'700'000'000'000);
    // One day is 24 * 3600 * 1000 = 86,400,000 ms.
    manual->AdvanceMs(86'400'000);
    EXPECT_EQ(app->Clock().NowLocalMs(), 1'700'086'400'000);
    // The system clock is local time read as UTC: within a day of UTC now.
    const auto utcNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Local time runs at most 14 hours ahead of UTC and 12 behind, so 15 hours covers the zones
    // with an hour to spare.
    EXPECT_LT(std::llabs(Engine::SystemWallClock().NowLocalMs() - utcNow), 15LL * 3600 * 1000);
}

}  // namespace
