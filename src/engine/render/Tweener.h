// A tween whose start is read and whose value is applied by functions: the
// form every tween of a transform, graphic, sprite or camera takes. It
// stops by itself when the object it changes is destroyed.
#pragma once
#include <memory>

#include "engine/render/Tween.h"

namespace Engine {

class Tweener final : public Tween {
public:
    using BeginFn = std::function<void(bool relative)>;
    using ApplyFn = std::function<void(float eased, int loop)>;

    static std::shared_ptr<Tweener> Make(float duration, BeginFn begin, ApplyFn apply,
                                         std::shared_ptr<const bool> alive = nullptr);

    explicit Tweener(float duration) : Tween(duration) {}

protected:
    void Begin() override {
        if (begin) begin(IsRelative());
    }
    void Apply(float eased, int loop) override {
        if (TargetAlive()) apply(eased, loop);
    }
    bool TargetAlive() const override { return !alive || *alive; }

private:
    BeginFn begin;
    ApplyFn apply;
    std::shared_ptr<const bool> alive;
};

}  // namespace Engine
