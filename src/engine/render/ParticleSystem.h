// A stand-in for a particle effect: while playing it draws a ring of
// sparkles around its object that rise and fade over its duration (looping
// or once). Play, Stop and the sorting order are what the game drives.
#pragma once
#include "engine/render/SpriteRenderer.h"

namespace Engine {

class ParticleSystem : public SpriteRenderer {
public:
    ParticleSystem() { SetSprite("Sparkle"); }

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Looping() const { return looping; }
    void SetLooping(bool v) { looping = v; }
    int Count() const { return count; }
    void SetCount(int n) { count = n < 1 ? 1 : n; }

    // Every effect at or below `root`, inactive ones too, sorts at `order`
    // (an effect kept just above the form or button it decorates).
    static void SortAllBelow(GameObject& root, int order);

    void AppendDraw(const CameraView& view, DrawList& out) const override;
    void Configure(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    bool playing = false;
    float time = 0;
    int count = 6;
    float radius = 0.5f;
};

}  // namespace Engine
