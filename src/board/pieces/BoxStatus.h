// The state of a shown piece; each piece kind moves through its own subset.
#pragma once
#include <cstdint>

namespace Mossvale {

enum class BoxStatus : std::int32_t {
    Normal = 0,     // idle
    CutAnim = 1,    // a resource plays its cutting animation
    Progress = 2,   // a resource shows its progress bar between cuts
    CountDown = 3,  // a timed wait with its countdown panel runs
    ShowInfo = 4,   // an info bubble offers a reward; a tap collects
    NeedCut = 5,    // waits for the player to start its work
    CutDone = 6,    // a cut plant offers its seedlings
    PlantWait = 7,  // a wait without a countdown panel
};

}  // namespace Mossvale
