// A reward bundle on the island: a bag with the pictures of the first, the
// second and the newest of the piece ids it holds. It may glide in; the
// player drags it by its "ShopBox" tag and a tap unpacks it (the bundle
// service's side, ShopManager). Its data holds the very record of the save,
// so a drag or an unpack changes what is written next.
#pragma once
#include <any>
#include <memory>
#include <vector>

#include "board/grid/RewardBoxInfo.h"
#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Engine {
class SpriteRenderer;
}

namespace Mossvale {

class MapManager;

class ShopBoxData final : public EntityData {
public:
    ShopBoxData(int entityId, int typeId, std::shared_ptr<RewardBoxInfo> record, bool move)
        : EntityData(entityId, typeId), rewardInfo(std::move(record)), isMove(move) {}

    const std::vector<std::int32_t>& Ids() const { return rewardInfo->Ids; }
    const std::shared_ptr<RewardBoxInfo>& BoxInfo() const { return rewardInfo; }
    bool Move() const { return isMove; }

private:
    std::shared_ptr<RewardBoxInfo> rewardInfo;
    bool isMove = false;
};

class ShopBoxEntity : public Entity {
public:
    static constexpr int Slots = 3;
    static constexpr float GlideSeconds = 0.5f;
    static constexpr float BoxZ = -1.2f;

    // Where the pictures come from; without a board the slots stay empty.
    void SetBoard(const MapManager* value) { board = value; }

    void OnInit(const std::any& userData) override;
    // The record must be a ShopBoxData; anything else is logged and ignored.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    const std::vector<std::int32_t>& Ids() const;
    std::shared_ptr<RewardBoxInfo> RewardInfo() const;
    // Draws the slots again from the record's ids (some were taken out).
    void ShowSlots();
    // The sprites the three slots show ("" for a hidden slot).
    std::vector<std::string> SlotsShown() const;

private:
    const MapManager* board = nullptr;
    ShopBoxData* boxData = nullptr;
    std::vector<Engine::SpriteRenderer*> sprites;
};

}  // namespace Mossvale
