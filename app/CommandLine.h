// The game's command-line options.
#pragma once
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
    double seconds = 10;
    unsigned seed = 5489u;
    int width = 540, height = 960;

    // Answers nullopt with `error` set when the options do not parse.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace Mossvale
