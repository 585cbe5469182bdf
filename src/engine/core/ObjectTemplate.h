// Object templates: a node tree in JSON (names, transforms, tags, layers,
// component records, children) read from data/ and turned into live scene
// objects. Forms, entities, panels and scenes are all templates.
//
//   {"name": "Splash", "active": true, "tag": "", "layer": 0,
//    "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0,
//    "components": [{"type": "SpriteRenderer", "sprite": "Logo"}],
//    "children": [ ... ]}
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class World;

struct TemplateNode {
    std::string name;
    bool active = true;
    std::string tag;
    int layer = 0;
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    float rotation = 0;
    std::vector<nlohmann::json> components;  // each with "type"
    std::vector<TemplateNode> children;
};

class ObjectTemplate {
public:
    // Parses template text; on failure logs one line naming `source` and the
    // position, and answers nullopt.
    static std::optional<ObjectTemplate> Parse(const std::string& text, const std::string& source);
    static std::optional<ObjectTemplate> FromJson(const nlohmann::json& json, const std::string& source);
    static std::optional<ObjectTemplate> Load(const std::string& filePath);

    // Builds the object tree under `parent` (a root when null).
    GameObject* Instantiate(World& world, GameObject* parent = nullptr, int sceneId = 0) const;

    const TemplateNode& Root() const { return root; }
    const std::string& Source() const { return source; }

private:
    static GameObject* Build(World& world, const TemplateNode& node, GameObject* parent, int sceneId);
    static void RestoreActive(GameObject* object, const TemplateNode& node);

    TemplateNode root;
    std::string source;
};

}  // namespace Engine
