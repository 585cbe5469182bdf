/*
 * Edits and queries the RGBA bytes in place, four to a pixel.
 */
#include "engine/render/ArtImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ArtImage::MakeGray() {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The weights add up to 1, so white stays white: (100, 100, 200) gives 30 + 59 + 22 = 111.
        // Alpha is kept.
        const float l = rgba[i] * 0.3f + rgba[i + 1] * 0.59f + rgba[i + 2] * 0.11f;
        const auto v = static_cast<std::uint8_t>(std::lround(std::min(255.0f, l)));
        rgba[i] = rgba[i + 1] = rgba[i + 2] = v;
    }
}

bool ArtImage::AnyVisible() const {
    for (size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 0) return true;
    }
    return false;
}

}  // namespace Engine
