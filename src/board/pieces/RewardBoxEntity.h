// A reward bubble piece: a copy of a merged building or key, or a chest's
// diamond piece, offered in a bubble for 120 s. A tap opens the bubble offer
// form with the piece's id, its age and its tile; when its time is up it
// leaves its tile. It is never saved.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

class RewardBoxEntity : public BoxEntity {
public:
    static constexpr float LifeSeconds = 120;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Click() override;

    // Seconds since the piece was shown.
    float Age() const { return time; }

private:
    void ShowBubble();

    float time = 0;
};

}  // namespace Mossvale
