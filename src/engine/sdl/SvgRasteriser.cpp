/*
 * Turns SVG text into tightly packed RGBA pixels through SDL surfaces, giving back an untouched
 * ArtImage when the size is not positive or an SDL step fails.
 */
#include "engine/sdl/SvgRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/VectorArt.h"

namespace Engine::Sdl {

ArtImage SvgRasteriser::Rasterise(const std::string& svg, int width, int height) {
    ArtImage out;
    if (width <= 0 || height <= 0) return out;
    const std::string sized = VectorArt::Sized(svg, width, height);
    // The stream reads straight from `sized` without copying it, so the string must outlive the
    // load.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!source) return out;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!drawn) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return out;
    // The loader rounds the scaled size up; the picture keeps exactly what was asked for.
    out.width = width;
    out.height = height;
    // Zeroed pixels are transparent, so whatever a smaller surface does not cover stays clear.
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    const int rows = std::min(height, rgba->h), bytes = std::min(width, rgba->w) * 4;
    for (int y = 0; y < rows; ++y) {
        // Rows are copied singly because the surface's pitch may include padding, while the output
        // has exactly width * 4 bytes per row.
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, bytes);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace Engine::Sdl
