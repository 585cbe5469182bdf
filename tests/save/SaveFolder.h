// A fresh temporary data folder per test, with small file helpers for the
// settings file and its backup.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "frame/player/SettingFileCodec.h"

// The base is a parameter so that a test can combine the folder with another gtest fixture. The
// folder is set in SetUp, so a derived class that overrides it must call this one before using any
// path.
template <class Base = ::testing::Test>
class SaveFolderTest : public Base {
protected:
    void SetUp() override {
        // The process id keeps test programs running in parallel apart, and the counter separates
        // tests within one process.
        static std::atomic<int> serial{0};
        folder = std::filesystem::temp_directory_path() /
                 ("mossvale-save-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // Clears what a killed earlier run may have left under a reused process id.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

public:

    std::filesystem::path MainFile() const { return folder / "TovFrameworkSetting.dat"; }
    std::filesystem::path BackFile() const { return folder / "TovFrameworkSettingBack.dat"; }
    std::filesystem::path AsideFile() const { return folder / "TovFrameworkSetting.dat.bad"; }

    static std::string Encode(const Mossvale::SettingMap& settings) { return Mossvale::SettingFileCodec().Encode(settings); }

    // Returns nullopt if the file cannot be opened and an empty string if it is empty, so tests
    // can tell the two apart.
    static std::optional<std::string> Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // as soon as this returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
protected:
    // Log lines written while `action` runs.
    template <class Action>
    std::vector<std::string> LogLinesOf(Action action);

    std::filesystem::path folder;
};

template <class Base>
template <class Action>
std::vector<std::string> SaveFolderTest<Base>::LogLinesOf(Action action) {
    auto logFile = folder / "test.log";
    // Removing the old log keeps a second call in the same test from returning the first call's
    // lines.
    std::filesystem::remove(logFile);
    Engine::Log::OpenFile(logFile.string());
    action();
    // Closed before reading, so that buffered lines have reached the file.
    Engine::Log::CloseFile();
    std::vector<std::string> lines;
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using SaveFolder = SaveFolderTest<>;
