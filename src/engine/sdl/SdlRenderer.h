// Draws a frame's draw list with an SDL renderer: the window's, or a
// software renderer over a surface for screenshots and headless captures.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine::Sdl {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer(renderer) {}
    // Draws the list onto a renderer of the given pixel height (the draw list's y runs upwards).
    void Draw(const DrawList& frame, int height);

private:
    void DrawSprite(const DrawCommand& command, int height);
    SDL_Renderer* renderer;
};

// Renders a draw list in software and writes it as PNG.
bool WriteFramePng(const DrawList& frame, int width, int height, const std::filesystem::path& file);

}  // namespace Engine::Sdl
