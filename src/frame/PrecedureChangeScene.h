// The cloud transition between the main island and the side modes: covers
// the screen, swaps the scenes and loads the side map. Until it is built it
// is not among the game's procedures, so the main island keeps its requests
// to leave to itself.
#pragma once
#include "tov/ProcedureBase.h"

namespace Mossvale {

class PrecedureChangeScene : public TovFramework::ProcedureBase {
public:
    static constexpr int MainSceneId = 1;
    static constexpr int ExploreSceneId = 6;
};

}  // namespace Mossvale
