/*
 * Reads the list of looks from the template's fields, replacing any held before. A missing or
 * non-array list leaves it empty, and the monster then keeps the skeleton it has.
 */
#include "explore/entities/EnemyHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Mossvale {

void EnemyHelper::Configure(const nlohmann::json& fields) {
    Engine::Component::Configure(fields);
    LevelAsset.clear();
    auto looks = fields.find("looks");
    if (looks == fields.end() || !looks->is_array()) return;
    for (const auto& entry : *looks) {
        // A skipped entry takes no slot, so the looks after it move down one index.
        if (!entry.is_object() || !entry.contains("model") || !entry["model"].is_string()) {
            Engine::Log::Warning("EnemyHelper: a look without a model name is skipped.");
            continue;
        }
        Look look;
        look.model = entry["model"].get<std::string>();
        if (auto clips = entry.find("clips"); clips != entry.end() && clips->is_object()) {
            for (const auto& [clip, seconds] : clips->items()) {
                // A clip whose length is not a number is left out; the look itself stays.
                if (seconds.is_number()) look.clips[clip] = seconds.get<float>();
            }
        }
        LevelAsset.push_back(std::move(look));
    }
}

}  // namespace Mossvale
