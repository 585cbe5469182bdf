// The burst where a merge's first new piece appears. It follows no piece:
// it stands where its record says and goes a little over a second later.
#pragma once
#include <any>

#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Mossvale {

class EffectMergeData : public EntityData {
public:
    using EntityData::EntityData;
};

class EffectMergeEntity : public Entity {
public:
    static constexpr float BurstSeconds = 1.0f;

    float ShownSeconds() const { return time; }

    void OnShow(const std::any& userData) override;
    // Hides itself in the first update after BurstSeconds have passed.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    float time = 0;
};

}  // namespace Mossvale
