#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(Vec2 size) : screenSize(size), safeArea{0, 0, size.x, size.y} {}

void HeadlessBackend::SetScreenSize(Vec2 size) {
    screenSize = size;
    safeArea = {0, 0, size.x, size.y};
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    // One touch change per frame, as a finger would give them; other events all at once.
    bool touchSent = false;
    while (!pending.empty()) {
        const bool isTouch = std::holds_alternative<TouchEvent>(pending.front());
        if (isTouch && touchSent) break;
        touchSent = touchSent || isTouch;
        out.push_back(std::move(pending.front()));
        pending.pop_front();
    }
}

void HeadlessBackend::Present(FrameSource& frame) {
    lastFrame = &frame;
    if (!captureFile) return;
    auto file = *captureFile;
    captureFile.reset();
    lastCaptureOk = frameWriter && frameWriter(frame.Frame(), screenSize, file);
    if (!lastCaptureOk) Log::Error("screenshot " + file.string() + " could not be written");
}

const DrawList& HeadlessBackend::LastFrame() const {
    static const DrawList nothing;
    return lastFrame ? lastFrame->Frame() : nothing;
}

bool HeadlessBackend::CaptureNextFrame(const std::filesystem::path& file) {
    if (!frameWriter) return false;
    captureFile = file;
    return true;
}

}  // namespace Engine
