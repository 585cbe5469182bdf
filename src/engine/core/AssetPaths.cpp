/*
 * Turns an asset path into the first existing file under two roots, which are fixed when the
 * object is made.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>

#include "engine/core/Files.h"

#ifndef MOSSVALE_SOURCE_DIR
#define MOSSVALE_SOURCE_DIR "."
#endif
#ifndef MOSSVALE_GENERATED_DIR
#define MOSSVALE_GENERATED_DIR MOSSVALE_SOURCE_DIR "/build/data"
#endif

namespace Engine {

AssetPaths::AssetPaths() {
    const char* data = std::getenv("MOSSVALE_ASSET_DIR");
    // The environment variable replaces only the data root, and an empty value counts as unset.
    dataRoot = (data && *data) ? std::filesystem::path(data) : std::filesystem::path(MOSSVALE_SOURCE_DIR "/data");
    generatedRoot = MOSSVALE_GENERATED_DIR;
}

AssetPaths::AssetPaths(std::filesystem::path dataRoot_, std::filesystem::path generatedRoot_)
    : dataRoot(std::move(dataRoot_)), generatedRoot(std::move(generatedRoot_)) {}

std::optional<std::filesystem::path> AssetPaths::Resolve(std::string_view assetPath) const {
    constexpr std::string_view prefix = "Assets/";
    if (assetPath.starts_with(prefix)) assetPath.remove_prefix(prefix.size());
    // Two dots anywhere refuse the path, even inside a name such as "a..b"; a bare "Assets/" is
    // empty by now and is refused too.
    if (assetPath.empty() || assetPath.find("..") != std::string_view::npos) return std::nullopt;
    // The order decides: a generated file hides a shipped one of the same path.
    for (const auto* root : {&generatedRoot, &dataRoot}) {
        auto candidate = *root / std::filesystem::path(assetPath);
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace Engine
