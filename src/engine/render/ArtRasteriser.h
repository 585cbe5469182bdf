// Draws vector art into pixels. The engine holds no rasteriser of its own:
// the window layer provides one (src/engine/sdl), and the window, headless
// screenshots and the art tools all draw through it.
#pragma once
#include <string>

#include "engine/render/ArtImage.h"

namespace Engine {

class ArtRasteriser {
public:
    virtual ~ArtRasteriser() = default;
    // The SVG text drawn into exactly width x height pixels, stretched when
    // that is not its own shape; an empty image when it cannot be drawn.
    virtual ArtImage Rasterise(const std::string& svg, int width, int height) = 0;
};

}  // namespace Engine
