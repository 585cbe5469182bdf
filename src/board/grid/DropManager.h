// The island's fly-over pickups and its shovel.
//
// Pickups: from the third open area on, a group of three to five seed puffs
// drifts across the view, the first StartTime seconds after the pickups
// start and then every LoopTime seconds, at most MaxDropNum groups a day
// (the player record's DropNum). A tap on a puff plants a seedling of a
// freed island on the nearest free tile; the last puff of a group carries
// the advert offer when an advert is ready as the group is dropped.
//
// Shovel: the main screen's button puts the shovel out or takes it away;
// let go over a piece of an open area, it asks in the shovel form whether
// the piece may go, and digs it out when the player confirms.
#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/grid/IDropManager.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Mossvale {

class BoxEntity;
class DropEntity;
class ShovelEntity;

class DropManager : public Engine::Component, public IDropManager {
public:
    // The pickups' timing when the scene object sets none ("startTime", "loopTime").
    static constexpr float DefaultStartTime = 60;
    static constexpr float DefaultLoopTime = 300;
    static constexpr int MinGroup = 3;
    static constexpr int MaxGroup = 5;
    static constexpr int MinOpenAreas = 3;
    // A release within a second that moved less than MoveDistance is a tap.
    static constexpr float TapSeconds = 1;
    static constexpr float MoveDistance = 0.5f;
    static constexpr float DropZ = -1;
    // The shovel's blade, from the shovel's position.
    static constexpr Engine::Vec2 ShovelTip{-0.1f, -0.3f};
    static constexpr const char* NoSpaceTip = "NoSpace";

    void Configure(const nlohmann::json& fields) override;

    void GameStart() override;
    void SetCanDrop() override;
    void PauseDrop() override;
    void ResumeDrop() override;

    void TouchDrop(Engine::GameObject& drop) override;
    void MoveDrop(Engine::Vec3 pos) override;
    void MoveDone(float time) override;

    bool ShowShovel(Engine::Vec3 pos) override;
    void TouchShovel(Engine::GameObject& shovel) override { (void)shovel; }
    void MoveShovel(Engine::Vec3 pos) override;
    void EndShovel() override;
    // The shovel form's OK: the shovel digs the piece out (at once without a shovel).
    void RemoveBox(BoxEntity& box);
    // The shovel registers itself when shown, and goes when hidden.
    void SetShovel(ShovelEntity* entity);
    void ForgetShovel(const ShovelEntity* entity);

    // What the pickups and the shovel stand at.
    bool CanDrop() const { return canDrop; }
    bool IsStart() const { return isStart; }
    float Time() const { return time; }
    bool WasShowShovel() const { return wasShowShovel; }
    ShovelEntity* Shovel() const { return shovelEntity; }
    // The puffs on the island, in the order they were shown.
    std::vector<DropEntity*> Drops() const;

    float StartTime = DefaultStartTime;
    float LoopTime = DefaultLoopTime;

protected:
    void Update() override;

private:
    void DropBox();
    void Plant(DropEntity& drop);
    DropEntity* CurDrop() const;
    bool AdvertReady() const;

    bool canDrop = false;
    bool isStart = false;
    float time = 0;
    float minX = 10;
    float maxX = 15;
    float minY = 5;
    float maxY = 10;
    int curDrop = 0;  // the entity id of the puff touched last
    Engine::Vec3 boxPosition{};
    bool wasShowShovel = false;
    ShovelEntity* shovelEntity = nullptr;
    int shovelId = 0;  // the shovel asked for, while it may still load
    // The puffs shown, by entity id; the ones gone are dropped when looked at.
    mutable std::vector<int> dropIds;
};

}  // namespace Mossvale
