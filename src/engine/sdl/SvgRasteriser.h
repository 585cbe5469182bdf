// The engine's rasteriser of vector art, over SDL_image's SVG loader.
#pragma once
#include "engine/render/ArtRasteriser.h"

namespace Engine::Sdl {

class SvgRasteriser final : public ArtRasteriser {
public:
    ArtImage Rasterise(const std::string& svg, int width, int height) override;
};

}  // namespace Engine::Sdl
