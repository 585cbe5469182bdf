// The game's command-line options.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mossvale {

struct CommandLine {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> platformHelper;
    // The local date and time the run starts at (the clock's milliseconds);
    // none: now.
    std::optional<std::int64_t> startLocalMs;
    double seconds = 10;
    unsigned seed = 5489u;
    int width = 540, height = 960;

    // Answers nullopt with `error` set when the options do not parse.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Mossvale
