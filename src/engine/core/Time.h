// Frame time: scaled game time, unscaled real time since start-up (which
// keeps running while the game is paused) and the frame deltas. The
// application advances it once per frame; everything else only reads it.
#pragma once
#include <cstdint>

namespace Engine {

class Time {
public:
    // Starts a new frame that lasted `realSeconds` of real time. The frame
    // deltas are capped at `maxDeltaSeconds` (a long stall is one short
    // frame), but real time since start-up counts all of it, so countdowns
    // catch up after the game was in the background.
    void Advance(double realSeconds, double maxDeltaSeconds = 1e9);

    float DeltaTime() const { return static_cast<float>(delta); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta); }
    double GameTime() const { return gameTime; }
    double RealtimeSinceStartup() const { return realTime; }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

private:
    double gameTime = 0;
    double realTime = 0;
    double delta = 0;
    double unscaledDelta = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

}  // namespace Engine
