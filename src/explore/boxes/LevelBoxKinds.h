// The explore boxes that gather on a long press (every kind but the cat),
// and the three of them that do nothing else of their own: magic boxes, the
// boxes obstacles ask for and the merge chains. A tap on them does nothing.
#pragma once
#include "explore/entities/LevelBoxEntity.h"

namespace Mossvale {

class LevelBoxGatherEntity : public LevelBoxEntity {
public:
    // Every other box of its id on the map moves next to it, if all find room.
    void LongPress() override;
};

class LevelBoxMagicEntity final : public LevelBoxGatherEntity {};
class LevelBoxRemoveEntity final : public LevelBoxGatherEntity {};
class LevelBoxNormalEntity final : public LevelBoxGatherEntity {};

}  // namespace Mossvale
