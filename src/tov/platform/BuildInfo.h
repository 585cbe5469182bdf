// What the build says about itself (its "GameVersion").
#pragma once
#include <string>

namespace TovFramework {

struct BuildInfo {
    std::string GameVersion;
};

}  // namespace TovFramework
