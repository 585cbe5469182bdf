#include "explore/ExploreInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Mossvale {

std::optional<ExploreInfo> ExploreInfo::Parse(std::string_view text, const std::string& source) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::Log::Error("Explore layout " + source + " is not a JSON object.");
        return std::nullopt;
    }
    ExploreInfo info;
    for (auto [key, field] : {std::pair{"Row", &info.Row}, {"Col", &info.Col}, {"AreaNum", &info.AreaNum}}) {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_number_integer() || found->get<int>() < 0) {
            Engine::Log::Error("Explore layout " + source + ": '" + key + "' is missing or not a count.");
            return std::nullopt;
        }
        *field = found->get<int>();
    }
    return info;
}

}  // namespace Mossvale
