/*
 * Moves a tween to an absolute time and works out from it the loop, the eased fraction and the
 * callbacks due. Goto is the centre: Complete calls it with a computed end time, and
 * Sequence::Apply drives its tweens through it. Goto does nothing once killed is set, while a
 * completed tween can still be moved or rewound.
 */
#include "engine/render/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

Tween::Tween(float d) : duration(d < 0 ? 0 : d) {}

TweenPtr Tween::SetEase(Ease e, float o, float p) {
    ease = e;
    overshoot = o;
    period = p;
    return Self();
}

TweenPtr Tween::SetEase(std::string_view name) {
    if (auto e = Easing::Parse(name)) {
        ease = *e;
    } else {
        Log::Warning("tween: unknown easing '" + std::string(name) + "'; keeping " + Easing::Name(ease));
    }
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay = seconds < 0 ? 0 : seconds;
    return Self();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    loops = count == 0 ? 1 : (count < 0 ? -1 : count);
    loopType = type;
    return Self();
}

TweenPtr Tween::SetRelative(bool value) {
    relative = value;
    return Self();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return Self();
}

TweenPtr Tween::SetAutoKill(bool value) {
    autoKill = value;
    return Self();
}

TweenPtr Tween::SetTarget(const void* t) {
    target = t;
    return Self();
}

TweenPtr Tween::OnStart(Callback c) { onStart = std::move(c); return Self(); }
TweenPtr Tween::OnUpdate(Callback c) { onUpdate = std::move(c); return Self(); }
TweenPtr Tween::OnStepComplete(Callback c) { onStepComplete = std::move(c); return Self(); }
TweenPtr Tween::OnComplete(Callback c) { onComplete = std::move(c); return Self(); }
TweenPtr Tween::OnKill(Callback c) { onKill = std::move(c); return Self(); }

double Tween::TotalDuration() const {
    if (loops < 0) return -1;
    return delay + static_cast<double>(duration) * loops;
}

void Tween::Kill(bool complete) {
    if (killed) return;
    // Goto ignores a killed tween, so completing has to come before the flag is set.
    if (complete && !completed) Complete();
    killed = true;
    if (onKill) {
        // Moved out so that the callback can replace onKill without destroying itself while it
        // runs.
        Callback c = std::move(onKill);
        c();
    }
}

void Tween::Complete() {
    if (killed || completed) return;
    if (loops < 0) {
        const double local = std::max(0.0, position - delay);
        const double loop = duration > 0 ? std::floor(local / duration) : 0;
        // Stops just short of the loop's end, so the tween stays in that loop: with duration 2 and
        // 3 s played, it goes to almost 4.
        Goto(delay + (loop + 1) * duration - 1e-9);
        return;
    }
    Goto(TotalDuration());
}

// The started flag stays set, so replaying does not run Begin or onStart again.
void Tween::Rewind() {
    completed = false;
    lastLoop = 0;
    position = 0;
}

void Tween::Goto(double to) {
    if (killed) return;
    position = to < 0 ? 0 : to;
    if (position < delay) return;
    if (!started) {
        started = true;
        Begin();
        if (onStart) onStart();
    }
    const double local = position - delay;
    int loop = 0;
    double t = 1;
    bool finished = false;
    if (duration <= 0) {
        finished = loops >= 0;
        loop = loops > 0 ? loops - 1 : 0;
    } else if (loops >= 0 && local >= static_cast<double>(duration) * loops) {
        loop = loops - 1;
        finished = true;
    } else {
        // With duration 2 and local 5, loop is 2 and t is 0.5.
        loop = static_cast<int>(std::floor(local / duration));
        t = (local - static_cast<double>(loop) * duration) / duration;
    }
    float fraction = static_cast<float>(t);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    Apply(Easing::Evaluate(ease, fraction, overshoot, period), loopType == LoopType::Incremental ? loop : 0);
    const int reached = finished ? loop + 1 : loop;
    // A jump over several loops calls onStepComplete for each: from 0.5 to 4.5 with duration 2 it
    // runs twice.
    for (; lastLoop < reached; ++lastLoop) {
        if (onStepComplete) onStepComplete();
    }
    if (onUpdate) onUpdate();
    if (finished && !completed) {
        // Set before the callback, so a Goto from inside it does not complete again.
        completed = true;
        if (onComplete) onComplete();
    }
}

}  // namespace Engine
