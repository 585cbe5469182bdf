// Maps the game's asset paths ("Assets/GameMain/DataTables/Box.bytes") to
// files: first the build's generated data (compiled tables), then the
// shipped data/ folder.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class AssetPaths {
public:
    AssetPaths();  // the roots this build was made with
    AssetPaths(std::filesystem::path dataRoot, std::filesystem::path generatedRoot);

    // "Assets/GameMain/X" and "GameMain/X" both name data/GameMain/X.
    std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;
    const std::filesystem::path& DataRoot() const { return dataRoot; }
    const std::filesystem::path& GeneratedRoot() const { return generatedRoot; }

private:
    std::filesystem::path dataRoot;
    std::filesystem::path generatedRoot;
};

}  // namespace Engine
