// A gold (chain 103) or diamond (chain 104) pickup on an explore map: a tap
// takes it off the map and pays its level's amount with a flight from where
// it stood; a box of another chain pays nothing. Drawn from the main atlas.
#pragma once
#include "explore/boxes/LevelBoxKinds.h"

namespace Mossvale {

class LevelBoxMoneyEntity final : public LevelBoxGatherEntity {
public:
    static constexpr int GoldIndex = 103;
    static constexpr int DiamondIndex = 104;

    void SetSprite() override { SetMainSprite(); }
    void Click() override;
};

}  // namespace Mossvale
