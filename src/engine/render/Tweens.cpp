/*
 * Builds tweens from pairs of functions: one reads the start when the tween begins, the other
 * writes the value for an eased fraction. Most factories go through Value or Start, which tie the
 * tween to its object's liveness flag, set the target and add it to the world's manager. State
 * common to a pair sits behind a shared pointer, since both functions outlive the factory call.
 * They hold raw pointers to what they change, so they depend on the liveness flag to stop once the
 * object is destroyed.
 */
#include "engine/render/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TweenManager.h"
#include "engine/render/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

template <class T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Nothing is read from the object here: the start is read after the delay, so setters chained on
// the returned handle still count.
TweenPtr Start(GameObject& object, const void* target, float duration, Tweener::BeginFn begin,
               Tweener::ApplyFn apply) {
    auto tween = Tweener::Make(duration, std::move(begin), std::move(apply), Liveness::Of(object));
    tween->SetTarget(target);
    TweenManager::Of(object.GetWorld()).Add(tween);
    return tween;
}

// A value tween between a start read at Begin and an end (relative: start + end).
template <class T, class Get, class Set>
TweenPtr Value(GameObject& object, const void* target, float duration, T to, Get get, Set set) {
    struct State {
        T from{}, end{};
    };
    auto s = std::make_shared<State>();
    return Start(
        object, target, duration,
        [s, to, get](bool relative) {
            s->from = get();
            s->end = relative ? s->from + to : to;
        },
        [s, set](float e, int loop) { set(s->from + (s->end - s->from) * (e + static_cast<float>(loop))); });
}

// One axis of the world or local position, leaving the others where they are.
TweenPtr MoveAxis(Transform& t, float to, float d, bool local, float Vec3::*axis) {
    Transform* tr = &t;
    return Value(
        t.GetGameObject(), &t, d, to, [tr, local, axis] { return (local ? tr->LocalPosition() : tr->Position()).*axis; },
        [tr, local, axis](float v) {
            // The position is read afresh at each step, so an x tween and a y tween can run on the
            // same transform without undoing each other.
            Vec3 p = local ? tr->LocalPosition() : tr->Position();
            p.*axis = v;
            if (local) {
                tr->SetLocalPosition(p);
            } else {
                tr->SetPosition(p);
            }
        });
}

// Decaying swing used by punches: 0 at both ends.
float Punch(float t, int vibrato, float elasticity) {
    // A sine of `vibrato` half waves, at least one, shrunk by 1 - t. With vibrato 2 and elasticity
    // 0.5, t = 0.25 gives 0.75 and t = 0.75 gives 0.25 * -0.5 = -0.125.
    const float swing = std::sin(t * Pi * static_cast<float>(std::max(1, vibrato)));
    return (1 - t) * (swing >= 0 ? swing : swing * elasticity);
}

// A swing away from the value read at the start and back, settling on it.
template <class T, class Get, class Set>
TweenPtr PunchTween(Transform& t, float d, T amount, int vibrato, float elasticity, Get get, Set set) {
    // The easing is linear because Punch already shapes the motion. `amount` is an offset from the
    // start, whatever the relative flag says.
    auto from = std::make_shared<T>();
    return Start(t.GetGameObject(), &t, d, [from, get](bool) { *from = get(); },
                 [from, set, amount, vibrato, elasticity](float e, int) {
                     set(*from + amount * Punch(e, vibrato, elasticity));
                 })
        ->SetEase(Ease::Linear);
}

// Moves straight towards `to` and adds a parabola to y for each hop. `to` is an end position
// whatever the relative flag says.
TweenPtr JumpTween(Transform& t, Vec3 to, float power, int jumps, float duration, bool local) {
    struct State {
        Vec3 from{};
    };
    auto s = std::make_shared<State>();
    Transform* tr = &t;
    const int n = std::max(1, jumps);
    return Start(
        t.GetGameObject(), &t, duration, [s, tr, local](bool) { s->from = local ? tr->LocalPosition() : tr->Position(); },
        [s, tr, to, power, n, local](float e, int) {
            const float f = e * static_cast<float>(n);
            // An overshooting easing can push f past n; holding 1 there keeps the added height at
            // zero instead of starting another hop.
            const float within = f >= n ? 1.0f : f - std::floor(f);
            Vec3 p = Vec3::Lerp(s->from, to, e);
            // 4 * w * (1 - w) is 0 at both ends of a hop and 1 in its middle, so the peak is
            // `power`: with two jumps, e = 0.25 gives f = 0.5 and full height.
            p.y += power * 4 * within * (1 - within);
            if (local) tr->SetLocalPosition(p);
            else tr->SetPosition(p);
        });
}

// Finds the place by distance travelled and not by sample number, which keeps the speed even where
// samples lie unevenly. The samples are built at Begin because the path starts from wherever the
// transform is then.
TweenPtr PathTween(Transform& t, std::vector<Vec3> points, float duration, PathType type, bool closed, bool local) {
    struct State {
        std::vector<Vec3> samples;
        std::vector<float> lengths;
    };
    auto s = std::make_shared<State>();
    Transform* tr = &t;
    return Start(
        t.GetGameObject(), &t, duration,
        [s, tr, points, type, closed, local](bool) {
            std::vector<Vec3> all{local ? tr->LocalPosition() : tr->Position()};
            all.insert(all.end(), points.begin(), points.end());
            s->samples = SamplePath(all, type, closed);
            s->lengths.assign(1, 0);
            for (size_t i = 1; i < s->samples.size(); ++i) {
                s->lengths.push_back(s->lengths.back() + Vec3::Distance(s->samples[i - 1], s->samples[i]));
            }
        },
        [s, tr, local](float e, int) {
            if (s->samples.empty()) return;
            // The last sample stands when the loop finds no match, as with a lone point or an
            // easing that runs past the end.
            Vec3 p = s->samples.back();
            const float want = e * s->lengths.back();
            for (size_t i = 1; i < s->samples.size(); ++i) {
                if (s->lengths[i] >= want) {
                    const float span = s->lengths[i] - s->lengths[i - 1];
                    // With lengths 0, 3, 10 and e = 0.5, `want` is 5, so the point lies 2/7 of the
                    // way from sample 1 to sample 2. Repeated points give a span of 0, which must
                    // not be divided by.
                    p = Vec3::Lerp(s->samples[i - 1], s->samples[i], span > 0 ? (want - s->lengths[i - 1]) / span : 1);
                    break;
                }
            }
            if (local) tr->SetLocalPosition(p);
            else tr->SetPosition(p);
        });
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve, so neighbouring sections
// meet exactly at the points.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

// An open spline through 3 points at 10 per section gives 1 + 2 * 10 = 21 samples. A straight path
// gives back just its corner points and ignores perSection.
std::vector<Vec3> SamplePath(const std::vector<Vec3>& input, PathType type, bool closed, int perSection) {
    std::vector<Vec3> pts = input;
    if (closed && !pts.empty()) pts.push_back(pts.front());
    if (pts.size() < 2 || type == PathType::Linear) return pts;
    std::vector<Vec3> out{pts.front()};
    const size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // An open path repeats its end points as the missing neighbours. A closed one wraps round
        // past the duplicate start: A, B, C becomes A, B, C, A, so section A to B takes C as p0
        // and section C to A takes B as p3.
        const Vec3 p0 = i > 0 ? pts[i - 1] : (closed ? pts[n - 2] : pts[i]);
        const Vec3 p3 = i + 2 < n ? pts[i + 2] : (closed ? pts[1] : pts[i + 1]);
        // k starts at 1 because the section's first point is already in the output as the end of
        // the one before.
        for (int k = 1; k <= perSection; ++k) {
            out.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / static_cast<float>(perSection)));
        }
    }
    return out;
}

TweenPtr Tweens::Move(Transform& t, Vec3 to, float d) {
    Transform* tr = &t;
    return Value(t.GetGameObject(), &t, d, to, [tr] { return tr->Position(); }, [tr](Vec3 v) { tr->SetPosition(v); });
}

TweenPtr Tweens::LocalMove(Transform& t, Vec3 to, float d) {
    Transform* tr = &t;
    return Value(t.GetGameObject(), &t, d, to, [tr] { return tr->LocalPosition(); },
                 [tr](Vec3 v) { tr->SetLocalPosition(v); });
}

TweenPtr Tweens::BlendableMoveBy(Transform& t, Vec3 by, float d) {
    // The offset handed out so far; each step adds only the change since the last. With by.x = 10,
    // going from e = 0.3 to 0.5 moves x by 5 - 3 = 2.
    auto applied = std::make_shared<Vec3>();
    Transform* tr = &t;
    return Start(t.GetGameObject(), &t, d, [applied](bool) { *applied = {}; },
                 [applied, tr, by](float e, int loop) {
                     const Vec3 offset = by * (e + static_cast<float>(loop));
                     tr->SetPosition(tr->Position() + (offset - *applied));
                     *applied = offset;
                 });
}

TweenPtr Tweens::MoveX(Transform& t, float to, float d) { return MoveAxis(t, to, d, false, &Vec3::x); }
TweenPtr Tweens::MoveY(Transform& t, float to, float d) { return MoveAxis(t, to, d, false, &Vec3::y); }
TweenPtr Tweens::LocalMoveX(Transform& t, float to, float d) { return MoveAxis(t, to, d, true, &Vec3::x); }
TweenPtr Tweens::LocalMoveY(Transform& t, float to, float d) { return MoveAxis(t, to, d, true, &Vec3::y); }

TweenPtr Tweens::Scale(Transform& t, Vec3 to, float d) {
    Transform* tr = &t;
    return Value(t.GetGameObject(), &t, d, to, [tr] { return tr->LocalScale(); },
                 [tr](Vec3 v) { tr->SetLocalScale(v); });
}

TweenPtr Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }

TweenPtr Tweens::Rotate(Transform& t, float to, float d) {
    Transform* tr = &t;
    return Value(t.GetGameObject(), &t, d, to, [tr] { return tr->Rotation(); }, [tr](float v) {
        // v is a world angle, so the parent's current rotation is taken off at each step: with the
        // parent at 30, a value of 90 is written as local 60.
        const float parent = tr->Parent() ? tr->Parent()->Rotation() : 0;
        tr->SetLocalRotation(v - parent);
    });
}

TweenPtr Tweens::LocalRotate(Transform& t, float to, float d) {
    Transform* tr = &t;
    return Value(t.GetGameObject(), &t, d, to, [tr] { return tr->LocalRotation(); },
                 [tr](float v) { tr->SetLocalRotation(v); });
}

TweenPtr Tweens::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    Transform* tr = &t;
    return PunchTween(t, d, punch, vibrato, elasticity, [tr] { return tr->LocalScale(); },
                      [tr](Vec3 v) { tr->SetLocalScale(v); });
}

TweenPtr Tweens::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    Transform* tr = &t;
    return PunchTween(t, d, punch, vibrato, elasticity, [tr] { return tr->LocalPosition(); },
                      [tr](Vec3 v) { tr->SetLocalPosition(v); });
}

TweenPtr Tweens::PunchRotation(Transform& t, float degrees, float d, int vibrato, float elasticity) {
    Transform* tr = &t;
    return PunchTween(t, d, degrees, vibrato, elasticity, [tr] { return tr->LocalRotation(); },
                      [tr](float v) { tr->SetLocalRotation(v); });
}

// The jolts are all drawn at Begin, as offsets from the local position read there; later steps
// interpolate between them. The z of `strength` is not used.
TweenPtr Tweens::ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    struct State {
        Vec3 from{};
        std::vector<Vec3> jolts;
    };
    auto s = std::make_shared<State>();
    Transform* tr = &t;
    Random* random = &TweenManager::Of(t.GetGameObject().GetWorld()).Randomness();
    // A vibrato of 10 over 0.25 seconds is 2.5, rounded up to 3 jolts. At least two are made, even
    // for a zero duration.
    const int count = std::max(2, static_cast<int>(std::ceil(static_cast<float>(vibrato) * d)));
    return Start(
               t.GetGameObject(), &t, d,
               [s, tr, random, count, strength, randomness, fadeOut](bool) {
                   s->from = tr->LocalPosition();
                   float angle = random->Range(0.0f, 360.0f);
                   s->jolts.clear();
                   for (int i = 0; i < count; ++i) {
                       const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
                       // Half a turn plus up to `randomness` degrees either way, so with
                       // randomness 0 successive jolts lie on opposite sides along one line.
                       angle += 180 + random->Range(-randomness, randomness);
                       const float r = angle * Pi / 180;
                       s->jolts.push_back({std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade, 0});
                   }
                   s->jolts.push_back({});
               },
               [s, tr](float e, int) {
                   const float f = e * static_cast<float>(s->jolts.size() - 1);
                   // i picks the jolt being approached. With 3 random jolts, e = 0.5 gives f =
                   // 1.5, halfway from jolt 0 to jolt 1; at e = 1, f is 3 and the cap holds i at
                   // 2.
                   const size_t i = std::min(static_cast<size_t>(f), s->jolts.size() - 2);
                   const Vec3 a = i == 0 ? Vec3{} : s->jolts[i - 1];
                   tr->SetLocalPosition(s->from + Vec3::Lerp(a, s->jolts[i], std::min(1.0f, f - static_cast<float>(i))));
                   // Puts the exact start back at the end, replacing the last jolt's offset.
                   if (e >= 1) tr->SetLocalPosition(s->from);
               })
        ->SetEase(Ease::Linear);
}

TweenPtr Tweens::ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    struct State {
        float from = 0;
        std::vector<float> jolts;
    };
    auto s = std::make_shared<State>();
    Transform* tr = &t;
    Random* random = &TweenManager::Of(t.GetGameObject().GetWorld()).Randomness();
    const int count = std::max(2, static_cast<int>(std::ceil(static_cast<float>(vibrato) * d)));
    return Start(
               t.GetGameObject(), &t, d,
               [s, tr, random, count, strength, randomness, fadeOut](bool) {
                   s->from = tr->LocalRotation();
                   s->jolts.clear();
                   float sign = 1;
                   for (int i = 0; i < count; ++i) {
                       const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
                       // Randomness can weaken a jolt but not strengthen it: at 90 the factor lies
                       // between 0.75 and 1.
                       const float wobble = 1 - random->Range(0.0f, randomness) / 360.0f;
                       s->jolts.push_back(sign * strength * fade * wobble);
                       // Alternating signs do here what the half turn does for positions: each
                       // jolt swings to the other side of the start.
                       sign = -sign;
                   }
                   s->jolts.push_back(0);
               },
               [s, tr](float e, int) {
                   const float f = e * static_cast<float>(s->jolts.size() - 1);
                   const size_t i = std::min(static_cast<size_t>(f), s->jolts.size() - 2);
                   const float a = i == 0 ? 0 : s->jolts[i - 1];
                   tr->SetLocalRotation(s->from + a + (s->jolts[i] - a) * std::min(1.0f, f - static_cast<float>(i)));
                   if (e >= 1) tr->SetLocalRotation(s->from);
               })
        ->SetEase(Ease::Linear);
}

TweenPtr Tweens::Jump(Transform& t, Vec3 to, float power, int jumps, float d) { return JumpTween(t, to, power, jumps, d, false); }
TweenPtr Tweens::LocalJump(Transform& t, Vec3 to, float power, int jumps, float d) {
    return JumpTween(t, to, power, jumps, d, true);
}

TweenPtr Tweens::Path(Transform& t, std::vector<Vec3> points, float d, PathType type, bool closed) {
    return PathTween(t, std::move(points), d, type, closed, false);
}
TweenPtr Tweens::LocalPath(Transform& t, std::vector<Vec3> points, float d, PathType type, bool closed) {
    return PathTween(t, std::move(points), d, type, closed, true);
}

TweenPtr Tweens::Fade(CanvasGroup& g, float to, float d) {
    CanvasGroup* p = &g;
    return Value(g.GetGameObject(), &g, d, to, [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); });
}

TweenPtr Tweens::Fade(Graphic& g, float to, float d) {
    Graphic* p = &g;
    return Value(g.GetGameObject(), &g, d, to, [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); });
}

TweenPtr Tweens::Fade(SpriteRenderer& r, float to, float d) {
    SpriteRenderer* p = &r;
    return Value(r.GetGameObject(), &r, d, to, [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); });
}

// Blends all four channels from the colour read at Begin to `to`, whatever the relative flag or
// the loop number says.
TweenPtr Tweens::ColorTo(Graphic& g, Color to, float d) {
    auto from = std::make_shared<Color>();
    Graphic* p = &g;
    return Start(g.GetGameObject(), &g, d, [from, p](bool) { *from = p->GetColor(); },
                 [from, p, to](float e, int) { p->SetColor(LerpColor(*from, to, e)); });
}

TweenPtr Tweens::ColorTo(SpriteRenderer& r, Color to, float d) {
    auto from = std::make_shared<Color>();
    SpriteRenderer* p = &r;
    return Start(r.GetGameObject(), &r, d, [from, p](bool) { *from = p->GetColor(); },
                 [from, p, to](float e, int) { p->SetColor(LerpColor(*from, to, e)); });
}

TweenPtr Tweens::FillAmount(Image& image, float to, float d) {
    Image* p = &image;
    return Value(image.GetGameObject(), &image, d, to, [p] { return p->FillAmount(); },
                 [p](float v) { p->SetFillAmount(v); });
}

TweenPtr Tweens::AnchorPos(RectTransform& rect, Vec2 to, float d) {
    RectTransform* p = &rect;
    return Value(rect.GetGameObject(), &rect, d, to, [p] { return p->AnchoredPosition(); },
                 [p](Vec2 v) { p->SetAnchoredPosition(v); });
}

TweenPtr Tweens::OrthoSize(Camera& camera, float to, float d) {
    Camera* p = &camera;
    return Value(camera.GetGameObject(), &camera, d, to, [p] { return p->OrthographicSize(); },
                 [p](float v) { p->SetOrthographicSize(v); });
}

// No liveness flag is passed, so the tween runs until it ends or is killed, and whatever `get` and
// `set` refer to must live that long. `target` serves to find the tween, not to change it.
TweenPtr Tweens::To(World& world, std::function<float()> get, std::function<void(float)> set, float to, float d,
                    const void* target) {
    struct State {
        float from = 0, end = 0;
    };
    auto s = std::make_shared<State>();
    auto tween = Tweener::Make(
        d,
        [s, get, to](bool relative) {
            s->from = get();
            s->end = relative ? s->from + to : to;
        },
        [s, set](float e, int loop) { set(s->from + (s->end - s->from) * (e + static_cast<float>(loop))); });
    tween->SetTarget(target);
    TweenManager::Of(world).Add(tween);
    return tween;
}

// The sequence's clock starts at this call, while it is still empty; the caller fills it through
// the returned handle.
std::shared_ptr<Sequence> Tweens::NewSequence(World& world) {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Of(world).Add(sequence);
    return sequence;
}

TweenPtr Tweens::DelayedCall(World& world, float delay, std::function<void()> action, bool unscaledTime) {
    // Begin may be null because Tweener tests it, but apply is called without a test, so it needs
    // an empty function. No target is set, so the returned handle is the way to cancel just this
    // call.
    auto tween = Tweener::Make(0, nullptr, [](float, int) {});
    tween->SetDelay(delay)->SetUpdate(unscaledTime)->OnComplete(std::move(action));
    TweenManager::Of(world).Add(tween);
    return tween;
}

int Tweens::Kill(World& world, const void* target, bool complete) { return TweenManager::Of(world).Kill(target, complete); }
// Finds tweens made on the transform itself. Fades and colour tweens carry their component as
// target, so they have to be killed by that component.
int Tweens::Kill(Transform& t, bool complete) { return Kill(t.GetGameObject().GetWorld(), &t, complete); }
int Tweens::KillAll(World& world, bool complete) { return TweenManager::Of(world).KillAll(complete); }
bool Tweens::IsTweening(World& world, const void* target) { return TweenManager::Of(world).IsTweening(target); }

}  // namespace Engine
