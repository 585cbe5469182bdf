// A stand-in for a skeletal animation: a model (drawn from its art name)
// with named clips whose lengths come from the model's data. Plays a clip
// once or looped, queues the next with a delay, reports each completed
// clip, and can swap its data. Drawn as the model with a gentle bob that
// follows the clip, a flash at each clip start.
#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class SkeletonAnimation : public SpriteRenderer {
public:
    // Replaces the model: its art name and clip lengths in seconds. The
    // playing clip stops.
    void SetSkeletonData(std::string model, std::map<std::string, float> clips);
    const std::string& Model() const { return Sprite(); }
    bool HasClip(const std::string& clip) const { return clips.contains(clip); }
    float ClipLength(const std::string& clip) const;

    // Plays at once, dropping anything queued. An unknown clip is logged and ignored.
    bool SetAnimation(const std::string& clip, bool loop);
    // Plays after the current clip (or at once when idle), `delay` seconds
    // later. After a looping clip a positive delay counts from that clip's
    // start, and the clip loops until then; without a delay it waits for the
    // end of the loop under way.
    bool AddAnimation(const std::string& clip, bool loop, float delay = 0);
    void ClearTracks();
    const std::string& CurrentClip() const { return current; }
    bool IsLooping() const { return loop; }
    float ClipTime() const { return time; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float s) { timeScale = s; }
    // Runs with the clip's name each time a clip (or a loop of it) finishes.
    UiEvent<const std::string&>& OnComplete() { return onComplete; }

    void AppendDraw(const CameraView& view, DrawList& out) const override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void Update() override;

private:
    struct Queued {
        std::string clip;
        bool loop = false;
        float delay = 0;
    };
    void Begin(const std::string& clip, bool looped);

    std::map<std::string, float> clips;
    std::string current;
    bool loop = false;
    float time = 0;
    float played = 0;  // seconds since the current clip began, over all its loops
    float wait = -1;  // >= 0: waiting this long before the next queued clip
    float timeScale = 1;
    std::deque<Queued> queue;
    UiEvent<const std::string&> onComplete;
    std::string startClip;
    bool startLoop = true;
};

}  // namespace Engine
