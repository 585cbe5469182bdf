/*
 * Queues asset requests and answers them from Update, so a caller gets its callback there and not
 * from inside LoadAsset. LoadAsset stamps a request with the current frame and a running number;
 * Update takes out those stamped in an earlier frame, sorts them and hands each to Answer. Answer
 * looks in the cache first and otherwise goes through Read, which resolves, reads and parses the
 * file. Only successful loads enter the cache, so a failed path is tried afresh at its next
 * request.
 */
#include "tov/data/ResourceManager.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tov/core/SafeCall.h"

namespace TovFramework {

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text: return "text";
        case AssetType::Bytes: return "bytes";
        case AssetType::Template: return "template";
        case AssetType::Data: return "data asset";
        case AssetType::Atlas: return "atlas";
        case AssetType::Font: return "font";
        case AssetType::Material: return "material";
        case AssetType::Sound: return "sound";
        case AssetType::Scene: return "scene";
        case AssetType::Sprite: return "sprite";
    }
    return "asset";
}

namespace {

bool IsWellFormed(const std::string& path) {
    // The ".." test looks at the whole text, so "a..b" is refused as well as "../b".
    return !path.empty() && path.find("..") == std::string::npos && path.back() != '/';
}

}  // namespace

ResourceManager::ResourceManager(Engine::AssetPaths paths_, const Engine::Time& time_)
    : paths(std::move(paths_)), time(time_) {}

void ResourceManager::LoadAsset(const std::string& path, AssetType type, int priority, LoadAssetCallbacks callbacks,
                                std::any userData) {
    // The frame number holds the request back until a later frame; the order number settles ties
    // between equal priorities.
    waiting.push_back({path, type, priority, nextOrder++, time.FrameCount(), std::move(callbacks), std::move(userData)});
}

// A path that is not cached is ignored, and waiting requests stay queued: one for this path reads
// the file again.
void ResourceManager::UnloadAsset(const std::string& path) { cache.erase(path); }

void ResourceManager::InitResources(std::function<void()> onComplete) {
    if (onComplete) initCallbacks.push_back(std::move(onComplete));
}

// Works without the cache or the queue. An empty return means success; on failure `out` may
// already hold the path, type and bytes, so callers go by the returned text.
std::string ResourceManager::Read(const Engine::AssetPaths& paths, const std::string& path, AssetType type,
                                  LoadedAsset& out, LoadResourceStatus& status) {
    out.path = path;
    out.type = type;
    const auto file = paths.Resolve(path);
    const bool engineMade = type == AssetType::Sound || type == AssetType::Font || type == AssetType::Sprite;
    if (!file && engineMade && IsWellFormed(path)) {
        // The engine synthesises sounds, draws sprites and carries its fonts:
        // one without a file of its own is the engine's, named by its path.
        status = LoadResourceStatus::Success;
        return {};
    }
    if (!file) {
        status = LoadResourceStatus::NotExist;
        return "Can not load " + std::string(AssetTypeName(type)) + " '" + path + "': no such asset.";
    }
    auto bytes = Engine::Files::ReadAll(*file);
    if (!bytes) {
        status = LoadResourceStatus::NotExist;
        return "Can not read " + std::string(AssetTypeName(type)) + " '" + path + "' from " + file->string() + ".";
    }
    out.bytes = std::move(*bytes);
    // Set ahead of the parsing so that both early returns below report AssetError; it becomes
    // Success only once parsing is past.
    status = LoadResourceStatus::AssetError;
    switch (type) {
        case AssetType::Data:
        case AssetType::Atlas:
        case AssetType::Material:
            // With exceptions switched off, the parser marks bad JSON as a discarded value, which
            // the next line tests.
            out.json = nlohmann::json::parse(out.bytes, nullptr, false);
            if (out.json.is_discarded()) return "Can not parse " + std::string(AssetTypeName(type)) + " '" + path + "' as JSON.";
            break;
        case AssetType::Template:
        case AssetType::Scene:
            out.objectTemplate = Engine::ObjectTemplate::Parse(out.bytes, path);
            if (!out.objectTemplate) return "Can not parse " + std::string(AssetTypeName(type)) + " '" + path + "'.";
            break;
        default: break;
    }
    status = LoadResourceStatus::Success;
    return {};
}

void ResourceManager::Update() {
    if (!initCallbacks.empty()) {
        // The list is moved out before it is run, so a callback may call InitResources again: the
        // new entry waits for the next update instead of changing the list being walked.
        auto callbacks = std::move(initCallbacks);
        initCallbacks.clear();
        for (auto& callback : callbacks) callback();
    }
    const auto frame = time.FrameCount();
    std::vector<Request> due;
    // Requests of the current frame stay in front: one made in frame 10 is kept by an update in
    // frame 10 and becomes due in frame 11.
    auto split = std::stable_partition(waiting.begin(), waiting.end(), [&](const Request& r) { return r.frame >= frame; });
    std::move(split, waiting.end(), std::back_inserter(due));
    waiting.erase(split, waiting.end());
    // Priorities 0, 5, 5 with orders 1, 2, 3 are answered as 2, 3, 1.
    std::stable_sort(due.begin(), due.end(), [](const Request& a, const Request& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    // `due` is separate from `waiting`, so a callback can call LoadAsset without disturbing this
    // loop.
    for (auto& request : due) Answer(request);
}

void ResourceManager::Answer(Request& request) {
    // The duration given to the success callback starts here and leaves out the time spent in the
    // queue.
    const double started = time.RealtimeSinceStartup();
    AssetHandle asset;
    std::string error;
    LoadResourceStatus status = LoadResourceStatus::Success;
    // The cache has one entry per path. Asking for the same path as another type misses here, and
    // a successful read then replaces the entry.
    if (auto found = cache.find(request.path); found != cache.end() && found->second->type == request.type) {
        asset = found->second;
    } else {
        auto loaded = std::make_shared<LoadedAsset>();
        error = Read(paths, request.path, request.type, *loaded, status);
        if (error.empty()) {
            asset = loaded;
            cache[request.path] = asset;
        }
    }
    SafeCall("Load callback for '" + request.path + "'", [&] {
        if (asset) {
            if (request.callbacks.success) {
                request.callbacks.success(request.path, asset, static_cast<float>(time.RealtimeSinceStartup() - started),
                                          request.userData);
            }
        } else if (request.callbacks.failure) {
            // With a failure callback the caller owns the log line.
            request.callbacks.failure(request.path, status, error, request.userData);
        } else {
            Engine::Log::Warning(error);
        }
    });
}

}  // namespace TovFramework
