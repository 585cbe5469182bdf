// Mossvale: picks the backend from the command line, boots the game and runs
// the frame loop (or a scripted session).
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameLauncher.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(Mossvale::CommandLine::Usage(), stdout);
            return 0;
        }
    }
    std::string error;
    auto line = Mossvale::CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "mossvale: %s\n%s", error.c_str(), Mossvale::CommandLine::Usage());
        return 2;
    }
    return Mossvale::GameLauncher::Run(*line);
}
