/*
 * Turns JSON into a checked TemplateNode tree, then turns that tree into live objects as often as
 * asked. Load, Parse and FromJson form a chain in which each step hands its result to the next,
 * and a failure ends as a logged error and nullopt. Instantiating takes two passes: Build creates
 * the whole tree inactive, then RestoreActive puts the template's flags back and a single refresh
 * at the root applies them. Components are therefore configured, and their children present,
 * before anything wakes.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// A missing key, a non-array or fewer than two elements gives the fallback. Two elements keep the
// fallback's z, so a scale of [2, 2] becomes (2, 2, 1). An element that is not a number throws,
// which FromJson reports.
Vec3 ReadVec3(const nlohmann::json& node, const char* key, Vec3 fallback) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() < 2) return fallback;
    Vec3 v{(*it)[0].get<float>(), (*it)[1].get<float>(), fallback.z};
    if (it->size() > 2) v.z = (*it)[2].get<float>();
    return v;
}

// A layer is given by its number or by its name.
int ReadLayer(const nlohmann::json& node, const std::string& where) {
    auto it = node.find("layer");
    if (it == node.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        const int layer = LayerMask::NameToLayer(it->get<std::string>());
        if (layer >= 0) return layer;
    }
    // Reached by an unknown name and also by a value of another type, such as a fraction or a
    // boolean; only an absent key means layer 0.
    throw std::runtime_error(where + " names the layer " + it->dump() + ", which does not exist");
}

// Recurses through the children and extends `where` with each name, so an error deep in the tree
// reads like "file/Root/Child component 2 has no type". One bad node rejects the whole template.
TemplateNode ReadNode(const nlohmann::json& node, const std::string& where) {
    if (!node.is_object()) throw std::runtime_error(where + " is not an object");
    TemplateNode out;
    out.name = node.value("name", std::string{});
    out.active = node.value("active", true);
    out.tag = node.value("tag", std::string{});
    out.layer = ReadLayer(node, where + "/" + out.name);
    out.position = ReadVec3(node, "position", {});
    out.scale = ReadVec3(node, "scale", {1, 1, 1});
    out.rotation = node.value("rotation", 0.0f);
    if (auto it = node.find("components"); it != node.end()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& record = (*it)[i];
            // Checked here because Build reads "type" as a string without testing it again.
            if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) {
                throw std::runtime_error(where + "/" + out.name + " component " + std::to_string(i) + " has no type");
            }
            out.components.push_back(record);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        for (const auto& child : *it) out.children.push_back(ReadNode(child, where + "/" + out.name));
    }
    return out;
}

}  // namespace

GameObject* ObjectTemplate::Build(World& world, const TemplateNode& node, GameObject* parent, int sceneId) {
    GameObject* object = world.CreateObject(node.name, parent);
    object->SetSceneId(sceneId);
    object->SetTag(node.tag);
    object->SetLayer(node.layer);
    object->GetTransform().SetLocalPosition(node.position);
    object->GetTransform().SetLocalScale(node.scale);
    object->GetTransform().SetLocalRotation(node.rotation);
    // Build inactive so components configure before they wake.
    object->activeSelf = false;
    // Must come before the components are added, so that they join an object that already counts
    // as inactive.
    object->UpdateActiveInHierarchy();
    for (const auto& record : node.components) {
        // A null result skips that record and the rest of the object is still built. Configure
        // gets the whole record, "type" included.
        if (Component* c = object->AddComponentByName(record["type"].get<std::string>())) c->Configure(record);
    }
    for (const auto& child : node.children) Build(world, child, object, sceneId);
    return object;
}

// Pairs live children with template children by index, so both lists must be in the same order;
// the loop stops at the shorter one. It sets only the flags, and waking is left to
// RefreshActivation.
void ObjectTemplate::RestoreActive(GameObject* object, const TemplateNode& node) {
    object->activeSelf = node.active;
    for (size_t i = 0; i < node.children.size() && i < object->Children().size(); ++i) {
        RestoreActive(object->Children()[i].get(), node.children[i]);
    }
}

std::optional<ObjectTemplate> ObjectTemplate::Parse(const std::string& text, const std::string& source) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Syntax errors are caught apart from the others because only they carry a byte position.
        Log::Error("template " + source + ": malformed at byte " + std::to_string(error.byte) + ": " + error.what());
        return std::nullopt;
    }
    return FromJson(json, source);
}

std::optional<ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& json, const std::string& source) {
    try {
        ObjectTemplate result;
        result.root = ReadNode(json, source);
        result.source = source;
        return result;
    } catch (const std::exception& error) {
        Log::Error("template " + source + ": " + error.what());
        return std::nullopt;
    }
}

std::optional<ObjectTemplate> ObjectTemplate::Load(const std::string& filePath) {
    auto text = Files::ReadAll(filePath);
    if (!text) {
        Log::Error("template " + filePath + ": cannot be read");
        return std::nullopt;
    }
    return Parse(*text, filePath);
}

GameObject* ObjectTemplate::Instantiate(World& world, GameObject* parent, int sceneId) const {
    GameObject* object = Build(world, root, parent, sceneId);
    // Activate once the whole tree exists, so children are there at Awake.
    RestoreActive(object, root);
    object->RefreshActivation();
    return object;
}

}  // namespace Engine
