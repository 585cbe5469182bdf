// A sprite's pixels: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

struct ArtImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // Replaces every colour by its grey of the same brightness.
    void MakeGray();
    // Whether any pixel is not fully transparent.
    bool AnyVisible() const;
};

}  // namespace Engine
