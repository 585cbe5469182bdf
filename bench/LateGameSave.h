// A late-game save with every record filled: 600 pieces on the board, every
// collection and task record, 200 activity pieces and two explore maps.
#pragma once
#include "frame/player/AllData.h"

namespace BenchSave {

Mossvale::AllData LateGame();

}  // namespace BenchSave
