// Events of the scene manager, fired into the event pool.
#pragma once
#include <any>
#include <string>

#include "tov/core/GameEventArgs.h"

namespace TovFramework {

// Carries the outcome of loading or unloading a scene, named by its asset path, together with the
// caller's user data. The scene manager acquires, fills and fires these objects; Clear puts the
// fields back to their defaults, so a new field must be reset there too.
class LoadSceneSuccessEventArgs final : public EventArgsOf<LoadSceneSuccessEventArgs> {
public:
    void Clear() override { SceneAssetName.clear(); Duration = 0; UserData.reset(); }
    std::string SceneAssetName;
    float Duration = 0;
    std::any UserData;
};

class LoadSceneFailureEventArgs final : public EventArgsOf<LoadSceneFailureEventArgs> {
public:
    void Clear() override { SceneAssetName.clear(); ErrorMessage.clear(); UserData.reset(); }
    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired once per successful load, with Progress 1, just before the success event.
class LoadSceneUpdateEventArgs final : public EventArgsOf<LoadSceneUpdateEventArgs> {
public:
    void Clear() override { SceneAssetName.clear(); Progress = 0; UserData.reset(); }
    std::string SceneAssetName;
    float Progress = 0;
    std::any UserData;
};

class UnloadSceneSuccessEventArgs final : public EventArgsOf<UnloadSceneSuccessEventArgs> {
public:
    void Clear() override { SceneAssetName.clear(); UserData.reset(); }
    std::string SceneAssetName;
    std::any UserData;
};

// Has no error text: the reason, that the scene is not loaded, goes only to the log.
class UnloadSceneFailureEventArgs final : public EventArgsOf<UnloadSceneFailureEventArgs> {
public:
    void Clear() override { SceneAssetName.clear(); UserData.reset(); }
    std::string SceneAssetName;
    std::any UserData;
};

}  // namespace TovFramework
