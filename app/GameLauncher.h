// Builds the application the command line asks for (window or headless),
// starts the game in it and runs it: the window loop, a scripted session, or
// a timed headless run.
#pragma once
#include "CommandLine.h"

namespace Mossvale {

class GameLauncher {
public:
    // Answers the process exit code.
    static int Run(const CommandLine& line);
};

}  // namespace Mossvale
