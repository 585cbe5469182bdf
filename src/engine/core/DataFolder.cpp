/*
 * Takes the first source that is set and not empty, and only builds the path without creating the
 * folder.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& commandLineOverride) {
    if (commandLineOverride && !commandLineOverride->empty()) return *commandLineOverride;
    if (const char* env = std::getenv("MOSSVALE_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "mossvale";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "mossvale";
    }
    // Without a usable HOME the result depends on the working directory at the time of the call.
    return std::filesystem::current_path() / "mossvale-data";
}

}  // namespace Engine
