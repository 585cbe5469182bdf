/*
 * Loads scenes by asset path and tracks each path as loading, then as loaded with a scene id. A
 * load request is checked, entered in the loading set and handed to the resource manager, whose
 * callbacks build the scene or report the failure. Unloading works only on a loaded scene: it
 * removes the objects by id and then gives the asset back. Callers learn each outcome from an
 * event, since neither call returns a result.
 */
#include "tov/ui/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/SceneEvents.h"

namespace TovFramework {

SceneManager::SceneManager(ResourceManager& resources_, EventPool& events_, Engine::World& world_)
    : resources(resources_), events(events_), world(world_) {}

// For "Scenes/Main.scene" the slash is at 6 and the dot at 11, so 4 characters from 7 give "Main".
// A path with its only slash at the start, no dot after the last slash, or nothing between the two
// gives an empty name, which LoadScene refuses.
std::string SceneManager::SceneName(std::string_view name) {
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    if (slash == std::string_view::npos || dot == std::string_view::npos || slash == 0 || dot <= slash + 1) return {};
    return std::string(name.substr(slash + 1, dot - slash - 1));
}

void SceneManager::Fail(const std::string& sceneAssetName, const std::string& error, std::any userData) {
    Engine::Log::Warning(error);
    auto args = events.Acquire<LoadSceneFailureEventArgs>();
    args->SceneAssetName = sceneAssetName;
    args->ErrorMessage = error;
    args->UserData = std::move(userData);
    events.Fire(this, std::move(args));
}

void SceneManager::LoadScene(const std::string& sceneAssetName, int priority, std::any userData) {
    if (SceneName(sceneAssetName).empty()) {
        Fail(sceneAssetName, "Scene name '" + sceneAssetName + "' is invalid.", std::move(userData));
        return;
    }
    if (SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName)) {
        Fail(sceneAssetName, "Scene '" + sceneAssetName + "' is already loaded or loading.", std::move(userData));
        return;
    }
    // Marked before the load starts, so a second request for the same path is refused until a
    // callback removes it.
    loading.insert(sceneAssetName);
    LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string& path, const AssetHandle& asset, float duration, const std::any& data) {
        loading.erase(path);
        // Ids count up and are not reused, so a scene loaded again gets a new one.
        const int id = nextSceneId++;
        asset->Template()->Instantiate(world, nullptr, id);
        loaded[path] = id;
        auto update = events.Acquire<LoadSceneUpdateEventArgs>();
        update->SceneAssetName = path;
        update->Progress = 1;
        update->UserData = data;
        events.Fire(this, std::move(update));
        auto success = events.Acquire<LoadSceneSuccessEventArgs>();
        success->SceneAssetName = path;
        success->Duration = duration;
        success->UserData = data;
        events.Fire(this, std::move(success));
    };
    callbacks.failure = [this](const std::string& path, LoadResourceStatus, const std::string& error, const std::any& data) {
        // Removed first, so the path can be requested again after a failure.
        loading.erase(path);
        Fail(path, error, data);
    };
    resources.LoadAsset(sceneAssetName, AssetType::Scene, priority, std::move(callbacks), std::move(userData));
}

// A scene that is still loading is not in the loaded map, so it gets the failure event and its
// load goes on.
void SceneManager::UnloadScene(const std::string& sceneAssetName, std::any userData) {
    auto found = loaded.find(sceneAssetName);
    if (found == loaded.end()) {
        Engine::Log::Warning("Scene '" + sceneAssetName + "' is not loaded; nothing to unload.");
        auto args = events.Acquire<UnloadSceneFailureEventArgs>();
        args->SceneAssetName = sceneAssetName;
        args->UserData = std::move(userData);
        events.Fire(this, std::move(args));
        return;
    }
    // The scene's objects go before the asset they were built from is released.
    world.UnloadScene(found->second);
    loaded.erase(found);
    resources.UnloadAsset(sceneAssetName);
    auto args = events.Acquire<UnloadSceneSuccessEventArgs>();
    args->SceneAssetName = sceneAssetName;
    args->UserData = std::move(userData);
    events.Fire(this, std::move(args));
}

std::vector<std::string> SceneManager::GetLoadedSceneAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, id] : loaded) names.push_back(name);
    return names;
}

int SceneManager::SceneId(const std::string& sceneAssetName) const {
    auto found = loaded.find(sceneAssetName);
    return found == loaded.end() ? 0 : found->second;
}

}  // namespace TovFramework
