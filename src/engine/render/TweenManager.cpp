/*
 * Keeps one world's running tweens and advances each by the time passed on its own clock. Tweens
 * enter through Add; Update moves them along, then drops those that were killed or taken over by a
 * sequence. Loops that can run callbacks walk a copy of the list, because a callback may add or
 * kill tweens.
 */
#include "engine/render/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

TweenManager& TweenManager::Of(World& world) {
    if (auto* m = world.FindRootComponent<TweenManager>()) return *m;
    return *world.CreateObject("[Tweens]")->AddComponent<TweenManager>();
}

double TweenManager::Clock(bool unscaled) const {
    const Time& time = GetWorld().GetTime();
    return unscaled ? time.RealtimeSinceStartup() : time.GameTime();
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || tween->nested) return;
    // The reading of both clocks is kept; Update picks the one the tween uses.
    tween->clock = Clock(false);
    tween->position = 0;
    tweens.push_back(tween);
    unscaledStart[tween.get()] = Clock(true);
}

void TweenManager::Update() {
    auto running = tweens;
    for (auto& tween : running) {
        if (tween->killed || tween->nested) continue;
        if (auto it = unscaledStart.find(tween.get()); it != unscaledStart.end()) {
            // The clock is settled at the first update and not in Add, because SetUpdate can be
            // chained after a factory has already added the tween.
            if (tween->unscaled) tween->clock = it->second;
            unscaledStart.erase(it);
        }
        const double now = Clock(tween->unscaled);
        const double dt = now - tween->clock;
        // Moved on even while paused, so Play resumes without jumping over the pause.
        tween->clock = now;
        if (tween->paused || tween->completed) continue;
        if (!tween->TargetAlive()) {
            // The flag is set directly instead of calling Kill, so OnKill does not run here.
            tween->killed = true;
            continue;
        }
        tween->Goto(tween->position + dt);
        if (tween->completed && tween->autoKill) tween->Kill();
    }
    std::erase_if(tweens, [](const TweenPtr& t) { return t->killed || t->nested; });
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    auto copy = tweens;
    for (auto& t : copy) {
        if (!t->killed && !t->nested && t->Contains(target)) {
            t->Kill(complete);
            ++count;
        }
    }
    std::erase_if(tweens, [](const TweenPtr& t) { return t->killed || t->nested; });
    return count;
}

int TweenManager::KillAll(bool complete) {
    // The list is emptied first, so tweens that callbacks add during the loop stay alive.
    auto copy = std::move(tweens);
    tweens.clear();
    int count = 0;
    for (auto& t : copy) {
        if (!t->killed && !t->nested) {
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    for (const auto& t : tweens) {
        if (!t->killed && !t->nested && t->Contains(target)) return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto& t : tweens) n += t->killed || t->nested ? 0 : 1;
    return n;
}

}  // namespace Engine
