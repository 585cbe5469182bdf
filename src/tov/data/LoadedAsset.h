// An asset the resource manager has read: its path, kind and bytes, plus the
// parsed form for the kinds that have one (JSON for data assets, atlases and
// materials; an object template for templates and scenes).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectTemplate.h"

namespace TovFramework {

// Sprites are pictures the engine draws from their names (art recipes).
enum class AssetType { Text, Bytes, Template, Data, Atlas, Font, Material, Sound, Scene, Sprite };

const char* AssetTypeName(AssetType type);

struct LoadedAsset {
    std::string path;  // as asked ("Assets/GameMain/...")
    AssetType type = AssetType::Bytes;
    std::string bytes;  // the file as read (empty for a sound, font or sprite the engine makes); text assets are these bytes
    nlohmann::json json;  // Data, Atlas, Material
    std::optional<Engine::ObjectTemplate> objectTemplate;  // Template, Scene

    const std::string& Text() const { return bytes; }
    const Engine::ObjectTemplate* Template() const { return objectTemplate ? &*objectTemplate : nullptr; }
};

using AssetHandle = std::shared_ptr<const LoadedAsset>;

}  // namespace TovFramework
