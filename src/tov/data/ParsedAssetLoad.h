// The load of a configuration or dictionary asset: the resource manager
// reads it, the owning manager parses it, the asset is let go, and the
// owner's success or failure event is fired with the asset name, the time
// taken and the caller's user data.
#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "tov/core/EventPool.h"
#include "tov/data/LoadedAsset.h"
#include "tov/data/ResourceManager.h"

namespace TovFramework {

// Parses the loaded asset; false with `error` set when it is not accepted.
using AssetParse = std::function<bool(const std::string& name, const LoadedAsset& asset, const std::any& userData,
                                      std::string& error)>;

template <class Success, class Failure>
void LoadParsedAsset(ResourceManager& resources, EventPool& events, const void* sender, const std::string& assetName,
                     AssetType type, int priority, std::any userData, std::string Success::*successName,
                     std::string Failure::*failureName, AssetParse parse) {
    auto fail = [&events, sender, failureName](const std::string& name, const std::string& error, const std::any& data) {
        Engine::Log::Warning(error);
        auto args = events.Acquire<Failure>();
        (*args).*failureName = name;
        args->ErrorMessage = error;
        args->UserData = data;
        events.Fire(sender, std::move(args));
    };
    LoadAssetCallbacks callbacks;
    callbacks.success = [&resources, &events, sender, successName, fail, parse = std::move(parse)](
                            const std::string& name, const AssetHandle& asset, float duration, const std::any& data) {
        std::string error;
        const bool parsed = parse(name, *asset, data, error);
        resources.UnloadAsset(name);
        if (!parsed) {
            fail(name, error, data);
            return;
        }
        auto args = events.Acquire<Success>();
        (*args).*successName = name;
        args->Duration = duration;
        args->UserData = data;
        events.Fire(sender, std::move(args));
    };
    callbacks.failure = [fail](const std::string& name, LoadResourceStatus, const std::string& error,
                               const std::any& data) { fail(name, error, data); };
    resources.LoadAsset(assetName, type, priority, std::move(callbacks), std::move(userData));
}

}  // namespace TovFramework
