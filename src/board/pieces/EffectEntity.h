// The short effects that follow a piece: each attaches itself under the
// piece of its record, at the record's offset, and either hides itself
// after a few seconds or stays until the piece hides it. The kinds differ
// only in how long they stand; their looks come with their templates.
#pragma once
#include <any>

#include "board/pieces/EffectData.h"
#include "frame/kits/Entity.h"

namespace Mossvale {

class EffectEntity : public Entity {
public:
    static constexpr float DefaultStandTime = 2.0f;

    // Seconds shown before the effect hides itself.
    virtual float StandTime() const { return DefaultStandTime; }
    // False: only the piece that showed it hides it.
    virtual bool AutoRemove() const { return true; }

    const EffectData* GetEffectData() const { return data; }
    // Seconds counted towards StandTime so far.
    float ShownSeconds() const { return time; }

    // The record must be an effect's; one that is not, or whose piece is
    // gone by the time the effect arrives, hides at the next update.
    void OnShow(const std::any& userData) override;
    void OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    void HideSelf();

    EffectData* data = nullptr;
    float time = 0;

private:
    bool stranded = false;
};

// The ring where a gliding piece lands.
class ApertureEntity : public EffectEntity {};

// Rises from a palace gaining a star or an animal set free.
class EffectUpEntity : public EffectEntity {};

// Follows a thrown magic ball.
class EffectTrailEntity : public EffectEntity {};

// Gathers round a piece while a long press builds up.
class EffectGatherEntity : public EffectEntity {
public:
    static constexpr float GatherSeconds = 1.5f;
    float StandTime() const override { return GatherSeconds; }
};

// The glow of a producing plant at its top level.
class EffectMaxPlantEntity : public EffectEntity {
public:
    bool AutoRemove() const override { return false; }
};

// The glow of a treasure piece.
class EffectMagicEntity : public EffectEntity {
public:
    bool AutoRemove() const override { return false; }
};

// Over a palace while a building of its island is dragged.
class EffectUpgradeEntity : public EffectEntity {
public:
    bool AutoRemove() const override { return false; }
};

// The glow of a key at the top of its chain.
class EffectMaxKeyEntity : public EffectEntity {
public:
    bool AutoRemove() const override { return false; }
};

}  // namespace Mossvale
