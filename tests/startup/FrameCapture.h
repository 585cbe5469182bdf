// A frame of the headless game written as a picture to the build's
// screenshots folder and read back in RGBA, for tests that look at pixels
// and for the pictures kept with the build.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/HeadlessBackend.h"
#include "engine/sdl/SdlRenderer.h"

// Writes the frame that `nextFrame` draws to screenshots/`name`.png; null when it could not be read back.
inline SDL_Surface* CaptureFrame(Engine::HeadlessBackend& backend, const std::string& name,
                                 const std::function<void()>& nextFrame) {
    backend.SetFrameWriter([](const Engine::DrawList& frame, Engine::Vec2 size, const std::filesystem::path& file) {
        return Engine::Sdl::WriteFramePng(frame, static_cast<int>(size.x), static_cast<int>(size.y), file);
    });
    const auto folder = std::filesystem::path(MOSSVALE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    EXPECT_TRUE(backend.CaptureNextFrame(file));
    nextFrame();
    EXPECT_TRUE(backend.LastCaptureWritten());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}
