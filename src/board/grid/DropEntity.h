// A seed puff of the fly-over pickups: it drifts in a straight line across
// the view to its target in 180 s and goes there. The player may stop it
// with a finger, drag it aside (it then drifts on at its own speed) or tap
// it; the last puff of a group may carry the advert offer, drawn apart and
// with a highlight. Shown in the "Drop" group; its record's position is
// where the drift starts.
#pragma once
#include <any>

#include "engine/core/Math.h"
#include "engine/render/Tween.h"
#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Mossvale {

class DropData final : public EntityData {
public:
    using EntityData::EntityData;

    Engine::Vec3 Target{};  // where the drift ends
    bool Ads = false;       // the puff carries the advert offer
};

class DropEntity : public Entity {
public:
    static constexpr float DriftSeconds = 180;
    static constexpr const char* AdvertSprite = "Dandelion_Advert";

    void OnInit(const std::any& userData) override;
    // The record must be a DropData; anything else is logged and the puff goes.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    bool HasAds() const { return dropData && dropData->Ads; }
    const DropData* GetDropData() const { return dropData; }
    float Speed() const { return speed; }
    bool IsKill() const { return isKill; }

    // Drifts to the target in `t` seconds, evenly, and goes when it arrives.
    void Move(float t);
    // Drifts on from where it stands to the target at its own speed.
    void ReMove();
    // Stops the drift; only the first call after a drift counts.
    void KillMove();

private:
    void HideSelf();

    DropData* dropData = nullptr;
    float speed = 0;
    float time = DriftSeconds;
    bool isKill = false;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::GameObject* Effect = nullptr;
    Engine::TweenPtr drift;
};

}  // namespace Mossvale
