// The outline asset: the touch polygon of each piece, in the piece's local
// coordinates, by box id.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Mossvale {

struct BoxColliderAttr {
    int BoxId = 0;
    std::vector<Engine::Vec2> Points;
};

class BoxColliderInfo {
public:
    // Damaged text logs one line naming `source` and the position, and answers nullopt.
    static std::optional<BoxColliderInfo> Parse(std::string_view text, const std::string& source);
    static std::optional<BoxColliderInfo> Load(const std::filesystem::path& file);

    std::vector<BoxColliderAttr> BoxColliders;
};

}  // namespace Mossvale
