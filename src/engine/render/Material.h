// A material: a name and named float parameters ("_GrayScale" 0..1 turns a
// drawing grey). Materials are shared by value; a renderer keeps its own copy.
#pragma once
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Material {
    std::string name = "Default";
    std::map<std::string, float> floats;

    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    bool HasProperty(const std::string& key) const { return floats.contains(key); }
    bool operator==(const Material&) const = default;

    // "Gray" / "GrayT" style materials by name: a grey material is one whose
    // name says so or whose "_GrayScale" is set.
    float GrayScale() const { return GetFloat("_GrayScale", 0); }
};

// Reads a record's "material": a name ("Gray" names turn grey) or
// {"name": ..., "floats": {"_GrayScale": 1}}.
void ReadMaterial(const nlohmann::json& fields, Material& material);

}  // namespace Engine
