/*
 * Plays named clips by keeping a clock for the current one and a queue for those to follow;
 * AppendDraw turns the clock into a bob and a flash. SetAnimation begins a clip directly, while
 * AddAnimation queues it for Update to start. An empty current means idle, and then wait counts
 * down to the head of the queue. Completion callbacks run from Update after the clock is settled,
 * so they may start another clip.
 */
#include "engine/render/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Engine {

void SkeletonAnimation::SetSkeletonData(std::string model, std::map<std::string, float> newClips) {
    SetSprite(std::move(model));
    clips = std::move(newClips);
    // Without this, current could still name a clip of the old model.
    ClearTracks();
}

float SkeletonAnimation::ClipLength(const std::string& clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? 0 : it->second;
}

void SkeletonAnimation::Begin(const std::string& clip, bool looped) {
    current = clip;
    loop = looped;
    time = 0;
    played = 0;
    wait = -1;
}

bool SkeletonAnimation::SetAnimation(const std::string& clip, bool looped) {
    if (!clips.contains(clip)) {
        Log::Warning("animation " + GetGameObject().Path() + ": model '" + Sprite() + "' has no clip '" + clip + "'");
        return false;
    }
    queue.clear();
    Begin(clip, looped);
    return true;
}

bool SkeletonAnimation::AddAnimation(const std::string& clip, bool looped, float delay) {
    if (!clips.contains(clip)) {
        Log::Warning("animation " + GetGameObject().Path() + ": model '" + Sprite() + "' has no clip '" + clip + "'");
        return false;
    }
    if (current.empty() && queue.empty()) {
        queue.push_back({clip, looped, delay});
        wait = delay;
        return true;
    }
    queue.push_back({clip, looped, delay});
    return true;
}

void SkeletonAnimation::ClearTracks() {
    queue.clear();
    current.clear();
    time = 0;
    wait = -1;
}

void SkeletonAnimation::Update() {
    float dt = GetWorld().GetTime().DeltaTime() * timeScale;
    if (current.empty()) {
        if (queue.empty()) return;
        if (wait < 0) wait = queue.front().delay;
        wait -= dt;
        if (wait > 0) return;
        // Copied, since pop_front destroys the entry.
        Queued next = queue.front();
        queue.pop_front();
        Begin(next.clip, next.loop);
        return;
    }
    // The floor keeps the fmod below valid when a clip has length 0.
    const float length = std::max(0.01f, ClipLength(current));
    time += dt;
    played += dt;
    // With a 1 s clip and a delay of 2.5, the clip completes at 1 and 2, then is cut at 2.5
    // without a completion call.
    if (loop && !queue.empty() && queue.front().delay > 0) {
        if (played < queue.front().delay) {
            if (time >= length) {
                time = std::fmod(time, length);
                // A listener may change current, so it gets a copy of the name.
                const std::string finished = current;
                onComplete.Invoke(finished);
            }
            return;
        }
        Queued next = queue.front();
        queue.pop_front();
        Begin(next.clip, next.loop);
        return;
    }
    if (time < length) return;
    const std::string finished = current;
    if (loop && queue.empty()) {
        time = std::fmod(time, length);
        onComplete.Invoke(finished);
        return;
    }
    time = length;
    if (!queue.empty()) {
        // Clearing current hands the delay to the idle branch above, so the next clip begins on a
        // later update.
        current.clear();
        wait = queue.front().delay;
    } else {
        // A clip played once holds its last pose.
        loop = false;
    }
    onComplete.Invoke(finished);
}

void SkeletonAnimation::AppendDraw(const CameraView& view, DrawList& out) const {
    if (GetColor().a <= 0.001f || Sprite().empty()) return;
    DrawCommand c = BaseCommand(view, out);
    const float length = std::max(0.01f, ClipLength(current));
    const float phase = current.empty() ? 0 : time / length;
    // The bob changes the height by up to 4%: at phase 0.25 the sine is 1, and 100 pixels become
    // 104.
    const float bob = std::sin(phase * 2 * std::numbers::pi_v<float>) * 0.04f;
    c.screenRect.y += c.screenRect.height * bob * 0.5f;
    c.screenRect.height *= 1 + bob;
    // Full at the clip's start and gone at 15% of it; phase 0.06 gives 0.6.
    c.effect = phase < 0.15f && !current.empty() ? 1 - phase / 0.15f : 0;
    out.commands.push_back(std::move(c));
}

void SkeletonAnimation::Configure(const nlohmann::json& fields) {
    SpriteRenderer::Configure(fields);
    SetSprite(JsonFields::ReadString(fields, "model", Sprite()));
    // Lengths are merged into the clips already held, and one that is not a positive number is
    // skipped.
    if (auto it = fields.find("clips"); it != fields.end() && it->is_object()) {
        for (auto& [name, length] : it->items()) {
            if (length.is_number() && length.get<float>() > 0) clips[name] = length.get<float>();
        }
    }
    startClip = JsonFields::ReadString(fields, "animation", startClip);
    startLoop = JsonFields::ReadBool(fields, "loop", startLoop);
    if (!startClip.empty() && clips.contains(startClip)) Begin(startClip, startLoop);
}

}  // namespace Engine
