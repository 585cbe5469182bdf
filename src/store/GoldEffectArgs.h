// The open argument of the reward flight (GoldEffectForm): what flies, from
// where, how many icons and the amount its landing reports. Pooled.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "store/EffectType.h"
#include "tov/core/IReference.h"
#include "tov/core/ReferencePool.h"

namespace Mossvale {

class GoldEffectArgs final : public TovFramework::IReference {
public:
    Mossvale::EffectType EffectType = EffectType::Gold;
    Engine::Vec3 Position;
    int Num = 0;
    int Gold = 0;
    bool isWorld = false;
    std::string ShowSprite;  // set by callers that fly a picture of their own (a food)
    bool IsActivity = false;

    // An explicit end of the flight instead of the kind's counter.
    void SetEndPosition(Engine::Vec3 position) {
        endPosition = position;
        hasEndPosition = true;
    }
    Engine::Vec3 EndPosition() const { return endPosition; }
    bool HasEndPosition() const { return hasEndPosition; }

    static std::unique_ptr<GoldEffectArgs> Create(TovFramework::ReferencePool& pool, Mossvale::EffectType kind,
                                                  Engine::Vec3 position, int gold, int num, bool world,
                                                  bool activity) {
        auto args = pool.Acquire<GoldEffectArgs>();
        args->EffectType = kind;
        args->Position = position;
        args->Gold = gold;
        args->Num = num;
        args->isWorld = world;
        args->IsActivity = activity;
        args->ShowSprite.clear();
        args->endPosition = {};
        args->hasEndPosition = false;
        return args;
    }

    void Clear() override {
        ShowSprite.clear();
        hasEndPosition = false;
    }

private:
    Engine::Vec3 endPosition;
    bool hasEndPosition = false;
};

}  // namespace Mossvale
