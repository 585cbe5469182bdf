// The bubble drawn round a reward bubble piece: it attaches itself under the
// piece of its record and goes when the piece is hidden.
#pragma once
#include <any>

#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Mossvale {

class RewardBubbleData final : public EntityData {
public:
    static constexpr Engine::Vec3 Offset{0, 0, -0.01f};

    RewardBubbleData(int entityId, int typeId, int boxId) : EntityData(entityId, typeId), boxId(boxId) {}

    // The entity id of the piece the bubble attaches to.
    int BoxId() const { return boxId; }

private:
    int boxId;
};

class RewardBubbleEntity : public Entity {
public:
    // The record must be a RewardBubbleData whose piece still stands;
    // otherwise the bubble goes.
    void OnShow(const std::any& userData) override;
    void OnAttachTo(TovFramework::EntityLogic& parent, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const RewardBubbleData* BubbleData() const { return bubbleData; }

private:
    RewardBubbleData* bubbleData = nullptr;
    bool stranded = false;
};

}  // namespace Mossvale
