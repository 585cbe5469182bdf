// Where a player's files live: the persistent data folder. Chosen once at
// start-up: --data-dir, else $MOSSVALE_DATA_DIR, else $XDG_DATA_HOME/mossvale,
// else ~/.local/share/mossvale.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class DataFolder {
public:
    static std::filesystem::path Resolve(const std::optional<std::string>& commandLineOverride);
};

}  // namespace Engine
