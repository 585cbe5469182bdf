/*
 * Reads a material given either as a plain name or as an object with a name and number parameters,
 * changing only what the JSON supplies.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace Engine {

void ReadMaterial(const nlohmann::json& fields, Material& material) {
    auto it = fields.find("material");
    if (it == fields.end()) return;
    if (it->is_string()) {
        material.name = it->get<std::string>();
        // Grey materials are named so; they draw grey without needing a parameter.
        if (material.name.find("Gray") != std::string::npos || material.name.find("Grey") != std::string::npos) {
            // The match is case-sensitive and belongs to the plain-name form; an object sets this
            // parameter through its floats.
            material.SetFloat("_GrayScale", 1);
        }
    } else if (it->is_object()) {
        material.name = JsonFields::ReadString(*it, "name", material.name);
        if (auto f = it->find("floats"); f != it->end() && f->is_object()) {
            for (auto& [key, value] : f->items()) {
                // Values that are not numbers are skipped, leaving that parameter as it was.
                if (value.is_number()) material.SetFloat(key, value.get<float>());
            }
        }
    }
}

}  // namespace Engine
