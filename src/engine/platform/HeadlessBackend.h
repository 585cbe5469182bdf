// A backend without a window: input comes from Inject (scripts, tests), one
// change of each finger per frame, the
// last presented frame can be looked at, and screenshots go through a frame
// writer when one is given (the software renderer). Nothing is drawn unless
// asked: the draw list is built only for a screenshot or for LastFrame.
#pragma once
#include <deque>
#include <functional>
#include <optional>

#include "engine/platform/Backend.h"

namespace Engine {

class HeadlessBackend final : public Backend {
public:
    using FrameWriter = std::function<bool(const DrawList&, Vec2 size, const std::filesystem::path&)>;

    explicit HeadlessBackend(Vec2 screenSize = {540, 960});

    bool IsHeadless() const override { return true; }
    Vec2 ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override { return safeArea; }
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(FrameSource& frame) override;
    bool CaptureNextFrame(const std::filesystem::path& file) override;
    AudioDevice& Audio() override { return audio; }
    DeviceInfo Device() const override { return device; }

    void Inject(InputEvent event) { pending.push_back(std::move(event)); }
    // The draw list of the last frame, built now if nothing asked for it yet.
    const DrawList& LastFrame() const;
    void SetScreenSize(Vec2 size);
    void SetSafeArea(Rect area) { safeArea = area; }
    void SetDevice(DeviceInfo info) { device = std::move(info); }
    void SetFrameWriter(FrameWriter writer) { frameWriter = std::move(writer); }
    // Whether the last requested capture was written.
    bool LastCaptureWritten() const { return lastCaptureOk; }

private:
    Vec2 screenSize;
    Rect safeArea;
    std::deque<InputEvent> pending;
    FrameSource* lastFrame = nullptr;
    NullAudioDevice audio;
    DeviceInfo device;
    FrameWriter frameWriter;
    std::optional<std::filesystem::path> captureFile;
    bool lastCaptureOk = false;
};

}  // namespace Engine
