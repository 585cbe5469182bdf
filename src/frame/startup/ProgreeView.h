// The segmented bar of the cut, plant and progress panels: a left end, the
// middle segments and a right end, of which the first `remain` are lit.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine { class Image; }

namespace Mossvale {

class ProgreeView : public Engine::Component {
public:
    static constexpr float SegmentHeight = 32;
    static constexpr float TwoSegmentFill = 0.495f;

    // "left", "right" and "centers" name the segment images among the children.
    void Configure(const nlohmann::json& fields) override;
    void Init(int all, int remain);

    Engine::Image* Left() const;
    Engine::Image* Right() const;
    std::vector<Engine::Image*> Centers() const;

private:
    Engine::Image* ImageAt(const std::string& path) const;

    std::string leftPath = "Left";
    std::string rightPath = "Right";
    std::vector<std::string> centerPaths;
    Engine::Rect rect;
    float initX = 0;
};

}  // namespace Mossvale
