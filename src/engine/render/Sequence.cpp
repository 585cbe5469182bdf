/*
 * Lays tweens and callbacks out at start times on one timeline and plays them from Apply, which
 * Tween::Goto calls with an eased fraction. The building methods grow duration, and Append and
 * AppendInterval also move lastStart, which Join reads, so the order of building calls decides the
 * layout. Apply turns the fraction into seconds and gives its tweens their own local time.
 */
#include "engine/render/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<Sequence> Sequence::SelfSequence() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

void Sequence::Place(const TweenPtr& tween, double at) {
    // A sequence inside itself would make Apply and Goto call each other without end.
    if (!tween || tween.get() == this) return;
    // TotalDuration is -1 for an endless tween, which would put its end before its start.
    if (tween->Loops() < 0) {
        Log::Warning("tween: an endless tween cannot be part of a sequence; it plays once there");
        tween->SetLoops(1, tween->GetLoopType());
    }
    tween->nested = true;
    entries.push_back({tween, at});
    const double end = at + tween->TotalDuration();
    duration = std::max(duration, static_cast<float>(end));
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) {
    lastStart = duration;
    Place(tween, duration);
    return SelfSequence();
}

// After appending 2 s and then 3 s, lastStart is 2, so a joined tween starts at 2.
std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) {
    Place(tween, lastStart);
    return SelfSequence();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, const TweenPtr& tween) {
    Place(tween, at);
    return SelfSequence();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    lastStart = duration;
    duration += std::max(0.0f, seconds);
    return SelfSequence();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    const double shift = std::max(0.0f, seconds);
    for (auto& e : entries) e.start += shift;
    for (auto& c : calls) c.at += shift;
    lastStart += shift;
    duration += static_cast<float>(shift);
    return SelfSequence();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
    calls.push_back({std::move(callback), duration});
    return SelfSequence();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, std::function<void()> callback) {
    calls.push_back({std::move(callback), at});
    return SelfSequence();
}

void Sequence::Apply(float eased, int loop) {
    const double now = static_cast<double>(eased) * duration;
    if (loop != appliedLoop && appliedLoop >= 0) {
        // A new loop of the timeline starts over.
        for (auto& e : entries) e.tween->Rewind();
        local = -1;
    }
    appliedLoop = loop;
    for (auto& e : entries) {
        // A tween not yet reached must not begin early, but a started one is driven even when the
        // timeline moves back; Goto clamps its negative time to 0.
        if (now >= e.start || e.tween->started) e.tween->Goto(now - e.start);
    }
    for (auto& c : calls) {
        // The window leaves out the last position so the next step does not repeat a callback;
        // local starts at -1 so that one at 0 still runs.
        if (c.at > local && c.at <= now && c.callback) c.callback();
    }
    local = now;
}

bool Sequence::TargetAlive() const {
    return std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.tween->TargetAlive(); });
}

bool Sequence::Contains(const void* t) const {
    if (t == Target()) return true;
    return std::any_of(entries.begin(), entries.end(), [t](const Entry& e) { return e.tween->Contains(t); });
}

}  // namespace Engine
