// The tween factories: each makes a tween of one thing (a transform, a
// graphic, a sprite, an alpha group, a camera), starts it on that world's
// tween manager and answers its handle. The tween's target is the thing
// changed, so Kill(thing) stops it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sequence.h"
#include "engine/render/Tween.h"

namespace Engine {

class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
class World;

enum class PathType { Linear, CatmullRom };

class Tweens {
public:
    static TweenPtr Move(Transform& t, Vec3 to, float duration);
    static TweenPtr LocalMove(Transform& t, Vec3 to, float duration);
    static TweenPtr MoveX(Transform& t, float to, float duration);
    static TweenPtr MoveY(Transform& t, float to, float duration);
    static TweenPtr LocalMoveX(Transform& t, float to, float duration);
    static TweenPtr LocalMoveY(Transform& t, float to, float duration);
    // Moves the world position by `by` over the duration, adding each frame's
    // step to wherever the object is, so other moves running at the same
    // time add up with it instead of being overwritten.
    static TweenPtr BlendableMoveBy(Transform& t, Vec3 by, float duration);
    static TweenPtr Scale(Transform& t, Vec3 to, float duration);
    static TweenPtr Scale(Transform& t, float to, float duration);
    // Rotation about z, degrees.
    static TweenPtr Rotate(Transform& t, float to, float duration);
    static TweenPtr LocalRotate(Transform& t, float to, float duration);
    // Swings the scale by `punch` and back, `vibrato` times, settling at the
    // start; elasticity 0..1 is how far it swings past the start.
    static TweenPtr PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenPtr PunchRotation(Transform& t, float degrees, float duration, int vibrato = 10, float elasticity = 1);
    static TweenPtr PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Random jolts up to `strength` (fading out), `vibrato` per second;
    // randomness 0..180 is how far each jolt may turn from the last.
    static TweenPtr ShakePosition(Transform& t, float duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    // Arcs `jumps` times up to `power` (world y) on the way to `to`.
    static TweenPtr Jump(Transform& t, Vec3 to, float power, int jumps, float duration);
    static TweenPtr LocalJump(Transform& t, Vec3 to, float power, int jumps, float duration);
    // Through the points from the current position at an even speed;
    // closed paths come back to the start.
    static TweenPtr Path(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::CatmullRom,
                         bool closed = false);
    static TweenPtr LocalPath(Transform& t, std::vector<Vec3> points, float duration,
                              PathType type = PathType::CatmullRom, bool closed = false);

    static TweenPtr Fade(CanvasGroup& group, float to, float duration);
    static TweenPtr Fade(Graphic& graphic, float to, float duration);
    static TweenPtr Fade(SpriteRenderer& sprite, float to, float duration);
    static TweenPtr ColorTo(Graphic& graphic, Color to, float duration);
    static TweenPtr ColorTo(SpriteRenderer& sprite, Color to, float duration);
    static TweenPtr FillAmount(Image& image, float to, float duration);
    static TweenPtr AnchorPos(RectTransform& rect, Vec2 to, float duration);
    static TweenPtr OrthoSize(Camera& camera, float to, float duration);
    // Any float: read once at the start, then set each frame.
    static TweenPtr To(World& world, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration, const void* target = nullptr);

    static std::shared_ptr<Sequence> NewSequence(World& world);
    // Calls `action` after `delay` seconds (a tween with nothing to change).
    static TweenPtr DelayedCall(World& world, float delay, std::function<void()> action, bool unscaledTime = false);

    static int Kill(World& world, const void* target, bool complete = false);
    static int Kill(Transform& t, bool complete = false);
    static int KillAll(World& world, bool complete = false);
    static bool IsTweening(World& world, const void* target);
};

// Points of a path through `points` (a Catmull-Rom spline, or straight
// lines), sampled `perSection` times per section; the first point is the start.
std::vector<Vec3> SamplePath(const std::vector<Vec3>& points, PathType type, bool closed, int perSection = 10);

}  // namespace Engine
