// A game killed in the middle of saving: whatever moment the kill lands, the
// settings file on disk is one whole save that was written, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveFolder.h"
#include "engine/core/Random.h"
#include "frame/player/TovSettingHelper.h"

namespace {

using Mossvale::SettingMap;

// Save number n: its number, a started player record and a payload whose
// size changes from save to save, so a torn write could not pass as whole.
SettingMap SaveNumber(int n) {
    return {{"n", std::to_string(n)},
            {"UserInfo.User", "{\"Gold\":" + std::to_string(n) + ",\"GuideStep\":5}"},
            {"payload", std::string(4000 + static_cast<std::size_t>((n * 7919LL) % 60000), static_cast<char>('a' + n % 26))}};
}

void SaveForever(const std::filesystem::path& folder, int first) {
    Mossvale::TovSettingHelper helper(folder);
    for (int n = first;; ++n) {
        helper.RemoveAllSettings();
        for (const auto& [key, value] : SaveNumber(n)) helper.SetString(key, value);
        helper.Save();
    }
}

using CrashTest = SaveFolder;

TEST_F(CrashTest, AKillMidSaveLeavesAWholeSave) {
    constexpr int kills = 200;
    constexpr int savesPerChild = 1'000'000;
    {
        Mossvale::TovSettingHelper helper(folder);
        for (const auto& [key, value] : SaveNumber(0)) helper.SetString(key, value);
        ASSERT_TRUE(helper.Save());
    }
    Engine::Random random(20261227);
    int last = 0;
    int newSaves = 0;
    for (int round = 1; round <= kills; ++round) {
        const int first = round * savesPerChild;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(folder, first);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(random.Range(0, 12000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto bytes = Read(MainFile());
        ASSERT_TRUE(bytes) << "round " << round;
        SettingMap found;
        auto decoded = Mossvale::SettingFileCodec().Decode(*bytes, found);
        ASSERT_TRUE(decoded.ok) << "round " << round << ": " << decoded.error;
        int n = std::stoi(found["n"]);
        ASSERT_EQ(found, SaveNumber(n)) << "round " << round;
        ASSERT_TRUE(n == last || (n >= first && n < first + savesPerChild))
            << "save " << n << " was not written before round " << round << " ended";
        newSaves += n != last;
        last = n;

        Mossvale::TovSettingHelper loader(folder);
        ASSERT_TRUE(loader.Load()) << "round " << round;
    }
    EXPECT_GT(newSaves, kills / 4) << "most children should have finished a save before the kill";
}

}  // namespace
