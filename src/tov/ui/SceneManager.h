// Scenes are object templates loaded additively by asset path; each loaded
// scene gets its own scene id so unloading removes exactly its objects.
// Outcomes arrive as events in the event pool.
#pragma once
#include <any>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine { class World; }

namespace TovFramework {

class EventPool;
class ResourceManager;

class SceneManager : public Engine::Component {
public:
    SceneManager(ResourceManager& resources, EventPool& events, Engine::World& world);

    // The name between the last "/" and the last "."; empty when there is none.
    static std::string SceneName(std::string_view sceneAssetName);

    void LoadScene(const std::string& sceneAssetName, int priority = 0, std::any userData = {});
    void UnloadScene(const std::string& sceneAssetName, std::any userData = {});
    bool SceneIsLoaded(const std::string& sceneAssetName) const { return loaded.contains(sceneAssetName); }
    bool SceneIsLoading(const std::string& sceneAssetName) const { return loading.contains(sceneAssetName); }
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    // The world's scene id of a loaded scene, 0 when it is not loaded.
    int SceneId(const std::string& sceneAssetName) const;

private:
    void Fail(const std::string& sceneAssetName, const std::string& error, std::any userData);

    ResourceManager& resources;
    EventPool& events;
    Engine::World& world;
    std::map<std::string, int> loaded;
    std::set<std::string> loading;
    int nextSceneId = 100;  // clear of the ids code gives its own objects
};

}  // namespace TovFramework
