// Runs the fuzz targets (save decoders, binary tables, save-server answers) side by side for a
// while when a clang with libFuzzer is at hand; skipped otherwise.
// MOSSVALE_FUZZ_SECONDS changes the run's length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SaveStore.h"
#include "tov/data/RecordJson.h"

namespace {

namespace fs = std::filesystem;

// Names form the outer loop, so a plain clang++ in the last PATH folder wins over clang++-19 in
// the first. An empty result means that PATH is unset or no name was found, and the test then
// skips.
std::string FindClang() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string folders = path;
    for (const char* name : {"clang++", "clang++-19", "clang++-18", "clang++-17", "clang++-16", "clang++-15",
                             "clang++-14"}) {
        std::size_t start = 0;
        // The <= lets a PATH that ends in a colon yield one last empty folder, which makes the
        // candidate relative to the working directory; substr accepts a start equal to the size.
        while (start <= folders.size()) {
            auto end = folders.find(':', start);
            // Without this, end + 1 would wrap npos round to 0 and the search would start over for
            // ever.
            if (end == std::string::npos) end = folders.size();
            fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
            // With an error code, a folder that cannot be examined counts as no match instead of
            // throwing.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
            start = end + 1;
        }
    }
    return {};
}

// std::system returns a wait status, not an exit code. A shell that did not exit normally gives
// -1, so callers that compare with 0 see a failure.
int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps the last 3000 bytes, where a tool's final error usually stands. A log that cannot be
// opened gives an empty string.
std::string Tail(const fs::path& log) {
    std::ifstream in(log);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
}

// Seeds come in two forms, whole encoded saves and bare record JSON, so fuzzing can start both at
// the file format and directly at the JSON.
void WriteSeeds(const fs::path& seeds) {
    fs::create_directories(seeds);
    using Mossvale::SettingFileCodec;
    auto all = FullSave(30);
    Mossvale::SettingMap save{{"UserInfo.User", TovFramework::ToJsonText(*all.User)},
                              {"UserInfo.MapInfo", TovFramework::ToJsonText(*all.Map)},
                              {"UserInfo.TaskInfo", TovFramework::ToJsonText(*all.Task)},
                              {"UserInfo.ExploreMapKey", TovFramework::ToJsonText(*all.Explore)},
                              {"UserInfo.PlayTime", "12"},
                              {"Setting.Language", "English"}};
    // The temporary stream closes at the end of the statement, so the seed is fully written before
    // a fuzzer opens it.
    std::ofstream(seeds / "save.dat", std::ios::binary) << SettingFileCodec().Encode(save);
    std::ofstream(seeds / "empty.dat", std::ios::binary) << SettingFileCodec().Encode({});
    std::ofstream(seeds / "map.json", std::ios::binary) << TovFramework::ToJsonText(*all.Map);
    std::ofstream(seeds / "explore.json", std::ios::binary) << TovFramework::ToJsonText(*all.Explore);
}

// Server answers: a status byte, header lines, an empty line, the body.
void WriteServerSeeds(const fs::path& seeds) {
    fs::create_directories(seeds);
    auto all = FullSave(30);
    const std::string save =
        Mossvale::SettingFileCodec().Encode({{"UserInfo.User", TovFramework::ToJsonText(*all.User)}});
    // The status byte is a string of its own because a \x escape takes in as many hex digits as
    // follow, and the e of errorno is one.
    std::ofstream(seeds / "login.txt", std::ios::binary)
        << std::string(1, '\x32') << "errorno: 0\nu-id: 7\nu-token: abc\nu-exp: 120000005\n\n" << save;
    // This answer stops after the empty line, which covers a reply without a body.
    std::ofstream(seeds / "refused.txt", std::ios::binary) << std::string(1, '\x32') << "errorno: 5\n\n";
    std::ofstream(seeds / "save.dat", std::ios::binary) << save;
}

TEST(FuzzTest, TheSaveDecodersSurviveFuzzing) {
    std::string clang = FindClang();
    if (clang.empty()) GTEST_SKIP() << "no clang++ on PATH: fuzzing needs libFuzzer";
    const char* seconds = std::getenv("MOSSVALE_FUZZ_SECONDS");
    fs::path source = fs::path(MOSSVALE_SOURCE_DIR) / "fuzz";
    fs::path build = fs::path(MOSSVALE_TEST_BINARY_DIR) / "fuzz";
    fs::create_directories(build);
    fs::path log = build / "fuzz.log";

    // Configuring starts the log afresh with > and the build appends with >>. A failure here skips
    // the test, since it may just mean that this clang lacks libFuzzer.
    if (Shell("cmake -S '" + source.string() + "' -B '" + build.string() + "' -DCMAKE_CXX_COMPILER='" + clang +
            "' -DCMAKE_BUILD_TYPE=RelWithDebInfo > '" + log.string() + "' 2>&1") != 0)
        GTEST_SKIP() << "the fuzz targets do not configure with " << clang << " (no libFuzzer?):\n" << Tail(log);
    // Once configuring has worked, a failed build is a real error and fails the test instead of
    // skipping it.
    ASSERT_EQ(Shell("cmake --build '" + build.string() + "' --target save_fuzz table_fuzz server_fuzz -j4 >> '" + log.string() +
                    "' 2>&1"),
              0)
        << Tail(log);

    WriteSeeds(build / "seeds");
    WriteServerSeeds(build / "server-seeds");
    const fs::path tables = fs::path(MOSSVALE_TEST_BINARY_DIR) / "data" / "GameMain" / "DataTables";
    // The limit holds for each fuzzer, but they run at the same time, so the fuzzing takes about
    // 60 seconds by default and not three times that.
    const std::string limit = std::string("-max_total_time=") + (seconds ? seconds : "60") +
                              " -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1";
    struct Target {
        const char* name;
        fs::path seeds;
    } targets[] = {{"save_fuzz", build / "seeds"}, {"table_fuzz", tables}, {"server_fuzz", build / "server-seeds"}};
    std::string run = "cd '" + build.string() + "' && (";
    for (const auto& target : targets) {
        const fs::path corpus = build / (std::string(target.name) + "-corpus");
        fs::create_directories(corpus);
        // The corpus folder comes first because libFuzzer writes new inputs to the first folder
        // given, which leaves the seeds and data tables unchanged. Each group saves its own exit
        // code, as the final wait does not report the codes of the separate jobs.
        run += "{ ./" + std::string(target.name) + " " + limit + " '" + corpus.string() + "' '" +
               target.seeds.string() + "' > " + target.name + ".log 2>&1; echo $? > " + target.name + ".rc; } & ";
    }
    // The wait sits inside the same parentheses as the background jobs, since a shell can wait
    // only for its own children.
    Shell(run + "wait)");
    for (const auto& target : targets) {
        std::ifstream rc(build / (std::string(target.name) + ".rc"));
        // A missing or empty code file leaves -1 in place, so a fuzzer that never reported counts
        // as failed.
        int code = -1;
        rc >> code;
        EXPECT_EQ(code, 0) << target.name << ":\n" << Tail(build / (std::string(target.name) + ".log"));
    }
}

}  // namespace
