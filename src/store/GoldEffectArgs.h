// The open argument of the reward flight (GoldEffectForm): what flies, from
// where, how many icons and the amount its landing reports. Pooled: Create
// answers a shared handle that goes back to its pool when the last copy (the
// flight form's, once it closes) lets go.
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
    ::Mossvale::EffectType EffectType = EffectType::Gold;
    Engine::Vec3 Position;  // a board point when isWorld, else a point of the screen canvas
    int Num = 0;            // icons to show, at most the form's slots
    int Gold = 0;           // the amount the landing event carries
    bool isWorld = false;
    std::string ShowSprite;  // the icon of a food flight
    bool IsActivity = false;

    // An explicit end of the flight instead of the kind's counter.
    void EndPosition(Engine::Vec3 position) {
        endPosition = position;
        hasEndPos = true;
    }
    Engine::Vec3 EndPosition() const { return endPosition; }
    bool HasEndPos() const { return hasEndPos; }

    static std::shared_ptr<GoldEffectArgs> Create(TovFramework::ReferencePool& pool,
                                                  ::Mossvale::EffectType rewardType, Engine::Vec3 pos, int gold,
                                                  int num, bool isWorld, bool isActivity) {
        auto args = pool.AcquireShared<GoldEffectArgs>();
        args->EffectType = rewardType;
        args->Position = pos;
        args->Gold = gold;
        args->Num = num;
        args->isWorld = isWorld;
        args->IsActivity = isActivity;
        args->endPosition = {};
        args->hasEndPos = false;
        return args;
    }

    void Clear() override {
        ShowSprite.clear();
        hasEndPos = false;
    }

private:
    Engine::Vec3 endPosition;
    bool hasEndPos = false;
};

}  // namespace Mossvale
