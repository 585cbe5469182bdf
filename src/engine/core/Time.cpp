/*
 * Advances two clocks per frame: real time takes the full duration, game time the capped and
 * scaled one.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::Advance(double realSeconds, double maxDeltaSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    unscaledDelta = realSeconds < maxDeltaSeconds ? realSeconds : maxDeltaSeconds;
    // Advance(5, 0.5) at scale 2 gives an unscaled delta of 0.5 and a delta of 1, while real time
    // gains 5.
    delta = unscaledDelta * timeScale;
    realTime += realSeconds;
    gameTime += delta;
    ++frameCount;
}

}  // namespace Engine
