/*
 * Serves queued input to the frame loop and keeps a pointer to the last presented frame, whose
 * draw list is built on demand. A capture request waits in captureFile until the next Present,
 * which hands the frame to the frame writer and stores the result.
 */
#include "engine/platform/HeadlessBackend.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(Vec2 size) : screenSize(size), safeArea{0, 0, size.x, size.y} {}

void HeadlessBackend::SetScreenSize(Vec2 size) {
    screenSize = size;
    safeArea = {0, 0, size.x, size.y};
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    // One change per finger and frame, as fingers would give them (two
    // fingers may change together); other events all at once.
    std::vector<int> touched;
    while (!pending.empty()) {
        if (const auto* touch = std::get_if<TouchEvent>(&pending.front())) {
            // A second change of the same finger stays queued, with everything behind it, so order
            // holds. Began and Ended of finger 0 thus arrive in two polls; in one, Input would
            // show just the end.
            if (std::find(touched.begin(), touched.end(), touch->id) != touched.end()) break;
            touched.push_back(touch->id);
        }
        out.push_back(std::move(pending.front()));
        pending.pop_front();
    }
}

void HeadlessBackend::Present(FrameSource& frame) {
    lastFrame = &frame;
    if (!captureFile) return;
    auto file = *captureFile;
    // Cleared before writing, so one request captures one frame even if the write fails.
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
