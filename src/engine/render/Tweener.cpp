/*
 * Builds a tween from its start reader, its applier and a liveness flag, without adding it to a
 * manager.
 */
#include "engine/render/Tweener.h"

namespace Engine {

std::shared_ptr<Tweener> Tweener::Make(float duration, BeginFn begin, ApplyFn apply, std::shared_ptr<const bool> alive) {
    auto t = std::make_shared<Tweener>(duration);
    t->begin = std::move(begin);
    t->apply = std::move(apply);
    t->alive = std::move(alive);
    return t;
}

}  // namespace Engine
