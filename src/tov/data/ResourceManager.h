// Loads assets by their asset path ("Assets/GameMain/X" is data/GameMain/X)
// and answers through success or failure callbacks on a later frame, higher
// priority first, then in asking order. Loaded assets stay cached until
// unloaded. Failures name the path; nothing here throws to the caller.
// Sounds, fonts and sprites may have no file: the engine makes those from
// the name, so such a load succeeds with empty bytes.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Component.h"
#include "tov/data/LoadedAsset.h"

namespace Engine { class Time; }

namespace TovFramework {

enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError };

struct LoadAssetCallbacks {
    std::function<void(const std::string& path, const AssetHandle& asset, float duration, const std::any& userData)> success;
    std::function<void(const std::string& path, LoadResourceStatus status, const std::string& error,
                       const std::any& userData)> failure;
};

class ResourceManager : public Engine::Component {
public:
    ResourceManager(Engine::AssetPaths paths, const Engine::Time& time);

    void LoadAsset(const std::string& path, AssetType type, int priority, LoadAssetCallbacks callbacks,
                   std::any userData = {});
    // Forgets the cached asset; holders of its handle keep their copy.
    void UnloadAsset(const std::string& path);
    bool HasAsset(const std::string& path) const { return paths.Resolve(path).has_value(); }
    bool IsCached(const std::string& path) const { return cache.contains(path); }
    std::size_t WaitingCount() const { return waiting.size(); }

    // The start-up handshake: the callback runs at the next update.
    void InitResources(std::function<void()> onComplete);
    const std::string& CurrentVariant() const { return variant; }
    void SetCurrentVariant(std::string value) { variant = std::move(value); }

    const Engine::AssetPaths& Paths() const { return paths; }
    void Update() override;

    // Reads and parses now, for code that already waits in its own way.
    // Answers the error text (naming the path) on failure.
    static std::string Read(const Engine::AssetPaths& paths, const std::string& path, AssetType type,
                            LoadedAsset& out, LoadResourceStatus& status);

private:
    struct Request {
        std::string path;
        AssetType type;
        int priority;
        std::uint64_t order;
        std::int64_t frame;
        LoadAssetCallbacks callbacks;
        std::any userData;
    };

    void Answer(Request& request);

    Engine::AssetPaths paths;
    const Engine::Time& time;
    std::vector<Request> waiting;
    std::map<std::string, AssetHandle> cache;
    std::vector<std::function<void()>> initCallbacks;
    std::uint64_t nextOrder = 0;
    std::string variant;
};

}  // namespace TovFramework
