// One tween: changes a value over a duration along an easing curve, after
// an optional delay, once or in loops (restart, yoyo, incremental; -1 loops
// forever). Time comes from the engine clock (game time, or unscaled real
// time), measured from the moment the tween was made, so results are exact
// under the virtual clock. Handles are shared pointers: a killed tween stays
// a valid, inactive object.
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Ease.h"

namespace Engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot, float period = 0);
    // An unknown name keeps the current easing and logs a line naming it.
    TweenPtr SetEase(std::string_view name);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value instead of replacing it.
    TweenPtr SetRelative(bool relative = true);
    // true: unscaled real time (keeps running while the game time is paused).
    TweenPtr SetUpdate(bool unscaledTime);
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr SetTarget(const void* target);
    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnStepComplete(Callback callback);
    TweenPtr OnComplete(Callback callback);
    TweenPtr OnKill(Callback callback);

    // Stops the tween; with `complete` it first jumps to its end (callbacks run).
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (endless tweens: the end of the current loop).
    void Complete();
    void Pause() { paused = true; }
    void Play() { paused = false; }

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && !paused && !completed; }
    bool IsComplete() const { return completed; }
    bool UsesUnscaledTime() const { return unscaled; }
    Ease GetEase() const { return ease; }
    const void* Target() const { return target; }
    float Delay() const { return delay; }
    float Duration() const { return duration; }
    int Loops() const { return loops; }
    // delay + duration x loops; negative for endless tweens.
    double TotalDuration() const;
    double Position() const { return position; }

    // Moves to a position on the timeline (seconds from the start, delay
    // included) and applies it; callbacks fire for what was crossed.
    void Goto(double position);
    // Back to the start of the timeline without applying (start values are kept).
    void Rewind();

protected:
    explicit Tween(float duration);
    // Reads the start values, once, when the delay has passed.
    virtual void Begin() {}
    // Applies an eased fraction of loop `loop` (0-based).
    virtual void Apply(float eased, int loop) = 0;
    // False once what it changes has been destroyed.
    virtual bool TargetAlive() const { return true; }
    virtual bool Contains(const void* t) const { return t == target; }
    bool IsRelative() const { return relative; }
    LoopType GetLoopType() const { return loopType; }

private:
    friend class TweenManager;
    friend class Sequence;
    TweenPtr Self() { return shared_from_this(); }

    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;  // owned by a sequence
    const void* target = nullptr;
    double position = 0;
    double clock = 0;  // the clock reading last advanced from
    int lastLoop = 0;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace Engine
