/*
 * Advances real and game time by one frame; negative steps count as zero, and timeScale affects
 * only game time.
 */
#include "engine/Time.h"

namespace Engine {

void Time::Advance(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    unscaledDelta = realSeconds;
    delta = realSeconds * timeScale;
    realTime += realSeconds;
    gameTime += delta;
    ++frameCount;
}

}  // namespace Engine
