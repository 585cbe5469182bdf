/*
 * Runs each effect from a single clock and works out its ring of sparkles afresh for each draw,
 * with no state kept per sparkle. Update moves the clock while the effect plays and wraps or stops
 * it at the duration; AppendDraw derives place, size and alpha from that clock and the sparkle's
 * index. Both divide by the duration, and the spread divides by the count, so Configure passes
 * these two through setters that hold them at 0.05 and 1 or more.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Engine {

void ParticleSystem::SortAllBelow(GameObject& root, int order) {
    std::vector<ParticleSystem*> effects;
    root.GetComponentsInChildren(effects, true);
    for (ParticleSystem* effect : effects) effect->SetSortingOrder(order);
}

void ParticleSystem::Play() {
    playing = true;
    time = 0;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing) return;
    time += GetWorld().GetTime().DeltaTime();
    if (time >= duration) {
        // Keeps the overshoot so that loops do not drift: with a duration of 1, a time of 1.02
        // goes on from 0.02.
        if (looping) time = std::fmod(time, duration);
        else playing = false;
    }
}

void ParticleSystem::AppendDraw(const CameraView& view, DrawList& out) const {
    if (!playing || GetColor().a <= 0.001f) return;
    const DrawCommand base = BaseCommand(view, out);
    const float phase = time / duration;
    const float perPixel = view.unitsPerPixel;
    const Vec3 scale = GetTransform().LossyScale();
    const float reach = radius * std::abs(scale.x) / perPixel;
    for (int i = 0; i < count; ++i) {
        // Each sparkle starts a little later than the last, so they twinkle in turn.
        const float own = std::fmod(phase + static_cast<float>(i) / static_cast<float>(count), 1.0f);
        const float angle = static_cast<float>(i) * 2.3999f;  // the golden angle spreads them evenly
        DrawCommand c = base;
        // As own goes from 0 to 1 the distance grows from 40% of the reach to all of it, while the
        // size below falls from 35% to 14% of the sprite's width.
        const float r = reach * (0.4f + 0.6f * own);
        const float size = base.screenRect.width * 0.35f * (1 - own * 0.6f);
        const float cx = base.screenRect.x + base.screenRect.width / 2 + std::cos(angle) * r;
        const float cy = base.screenRect.y + base.screenRect.height / 2 + std::sin(angle) * r + own * reach * 0.5f;
        c.screenRect = {cx - size / 2, cy - size / 2, size, size};
        // The sine is about 0 at both ends of a sparkle's life, so its jump back to the start of
        // its path is not seen.
        c.color.a *= std::sin(own * std::numbers::pi_v<float>);
        c.rotation = own * 90;
        c.effect = own;
        out.commands.push_back(std::move(c));
    }
}

void ParticleSystem::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    SpriteRenderer::Configure(fields);
    SetDuration(ReadFloat(fields, "duration", duration));
    looping = ReadBool(fields, "looping", looping);
    playOnAwake = ReadBool(fields, "playOnAwake", playOnAwake);
    SetCount(ReadInt(fields, "count", count));
    radius = ReadFloat(fields, "radius", radius);
}

}  // namespace Engine
