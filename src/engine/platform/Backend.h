// Everything the engine needs from the machine it runs on: the screen,
// input, presenting a frame, audio output, clipboard, URLs and device facts.
// Two implementations: Headless (tests, scripts) and Sdl (a window).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DrawList.h"
#include "engine/platform/InputEvent.h"

namespace Engine {

struct DeviceInfo {
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string systemLanguage = "English";
    std::string deviceId = "desktop";
    // The two-letter code of the device's region ("CN", "DE", ...); empty when unknown.
    std::string region;
};

// Sound output. The null device plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a sound by asset name; answers a handle, 0 when nothing plays.
    virtual int Play(const std::string& assetName, float volume, bool loop) = 0;
    virtual void Stop(int handle) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    virtual bool IsPlaying(int handle) const = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    int Play(const std::string&, float, bool) override { return 0; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    virtual Vec2 ScreenSize() const = 0;
    // The part of the screen not covered by notches or bars, in pixels.
    virtual Rect SafeArea() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
    // Appends this frame's events.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // The frame has ended; `frame` builds its draw list when asked, and
    // stays valid for the application's lifetime (each ask answers the
    // latest frame).
    virtual void Present(FrameSource& frame) = 0;
    // Writes the next presented frame as a PNG; false when this backend cannot.
    virtual bool CaptureNextFrame(const std::filesystem::path& file) = 0;
    virtual AudioDevice& Audio() = 0;

    virtual std::string Clipboard() const { return clipboard; }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    virtual void OpenUrl(const std::string& url);
    virtual DeviceInfo Device() const { return {}; }

protected:
    std::string clipboard;
};

}  // namespace Engine
