#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace Engine::Sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Rect ToSdl(const Rect& r, int height) {
    return SDL_Rect{static_cast<int>(r.x), height - static_cast<int>(r.y + r.height), static_cast<int>(r.width),
                    static_cast<int>(r.height)};
}

}  // namespace

void SdlRenderer::DrawSprite(const DrawCommand& command, int height) {
    SDL_Rect rect = ToSdl(command.screenRect, height);
    if (command.fill < 1) rect.w = static_cast<int>(rect.w * std::max(0.0f, command.fill));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b),
                           Channel(command.color.a));
    SDL_RenderFillRect(renderer, &rect);
}

void SdlRenderer::Draw(const DrawList& frame, int height) {
    SDL_SetRenderDrawColor(renderer, Channel(frame.clearColor.r), Channel(frame.clearColor.g),
                           Channel(frame.clearColor.b), 255);
    SDL_RenderClear(renderer);
    for (const auto& command : frame.commands) {
        if (command.kind != DrawCommand::Kind::Text) DrawSprite(command, height);
    }
}

bool WriteFramePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (software) {
        SdlRenderer(software).Draw(frame, height);
        SDL_RenderPresent(software);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok) Log::Error("screenshot " + file.string() + ": " + IMG_GetError());
        SDL_DestroyRenderer(software);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine::Sdl
