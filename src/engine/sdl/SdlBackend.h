// The window backend: a resizable portrait window, the mouse as finger 0,
// the wheel as pinch, Escape as back, closing and losing focus as the
// application pause; sound through SDL_mixer.
#pragma once
#include <memory>
#include <optional>

#include "engine/platform/Backend.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Sdl {

class SdlBackend final : public Backend {
public:
    // nullptr when no window can be opened (no display).
    static std::unique_ptr<SdlBackend> Open(int width, int height, const std::string& title);
    ~SdlBackend() override;

    bool IsHeadless() const override { return false; }
    Vec2 ScreenSize() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(FrameSource& frame) override;
    bool CaptureNextFrame(const std::filesystem::path& file) override;
    AudioDevice& Audio() override { return audio; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    // The region is the country of the system's first preferred locale.
    DeviceInfo Device() const override;

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window;
    SDL_Renderer* renderer;
    MixerAudioDevice audio;
    FontSet fonts;
    std::unique_ptr<SdlRenderer> drawer;
    bool mouseDown = false;
    std::optional<std::filesystem::path> captureFile;
};

}  // namespace Engine::Sdl
