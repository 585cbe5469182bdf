// The game's vector art: SVG files in the subset our loader draws (see
// docs/art.md). Reads a drawing's native size from its root element, checks
// a file against the subset, and prepares its text for drawing at a size.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class VectorArt {
public:
    // The size the drawing is meant to be shown at, in pixels: the root's
    // width and height, else its viewBox; nothing without either.
    static std::optional<Vec2> NativeSize(std::string_view svg);

    // Everything in the text that the loader would not draw as written: not
    // XML, no <svg> root with a viewBox, elements, attributes or style
    // properties outside the subset, references to gradients it lacks. Empty
    // when the file is sound.
    static std::vector<std::string> Problems(std::string_view svg);

    // The text with its root sized to exactly width x height pixels, its
    // viewBox stretched to fill them; the text unchanged without a root.
    static std::string Sized(std::string_view svg, int width, int height);
};

}  // namespace Engine
