// The shovel the main screen's button puts on the island: it glides to the
// middle of the view, idles, and is dragged by its "Shovel" tag over a piece
// to remove it. Asked to dig a piece, it plays its dig once after the idle
// loop under way and takes the piece off the board when the dig ends.
#pragma once
#include <any>
#include <deque>

#include "frame/kits/Entity.h"
#include "frame/kits/EntityData.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Mossvale {

class BoxEntity;

class ShovelData final : public EntityData {
public:
    using EntityData::EntityData;
};

class ShovelEntity : public Entity {
public:
    static constexpr const char* IdleClip = "1";
    static constexpr const char* DigClip = "2";
    static constexpr float GlideSeconds = 0.5f;
    static constexpr float ShovelZ = -1.2f;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Digs `box` out once the idle loop under way has ended.
    void RemoveAnim(BoxEntity& box);
    // Pieces waiting for their dig, by entity id.
    const std::deque<int>& Digging() const { return removeBox; }

private:
    void ClipDone(const std::string& clip);

    Engine::SkeletonAnimation* shovelSA = nullptr;
    int completeListener = 0;
    // The pieces being dug out, by entity id: a piece that went meanwhile
    // (its entity may be showing another piece by then) is not found again.
    std::deque<int> removeBox;
};

}  // namespace Mossvale
