// A timeline of tweens: appended one after another, joined to run with the
// last one, inserted at a time, with intervals and callbacks between. The
// sequence owns its tweens; loops and easing apply to the whole timeline.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { ease = Ease::Linear; }

    std::shared_ptr<Sequence> Append(const TweenPtr& tween);
    std::shared_ptr<Sequence> Join(const TweenPtr& tween);
    std::shared_ptr<Sequence> Insert(float at, const TweenPtr& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
    std::shared_ptr<Sequence> InsertCallback(float at, std::function<void()> callback);

protected:
    void Apply(float eased, int loop) override;
    bool TargetAlive() const override;
    bool Contains(const void* target) const override;

private:
    struct Entry {
        TweenPtr tween;
        double start = 0;
    };
    struct Call {
        std::function<void()> callback;
        double at = 0;
    };
    std::shared_ptr<Sequence> SelfSequence();
    void Place(const TweenPtr& tween, double at);

    std::vector<Entry> entries;
    std::vector<Call> calls;
    double lastStart = 0;  // where the last appended tween began (Join uses it)
    double local = -1;     // last applied position within one loop
    int appliedLoop = -1;
};

}  // namespace Engine
