// What the witch is doing: waiting for her first stage to open, standing
// guard (idle lines, taps), reeling from a hit, or answering a tap.
#pragma once

namespace Mossvale {

enum class WitchState : int {
    Lock = 0,
    Stand = 1,
    Attacked = 2,
    Click = 3,
};

}  // namespace Mossvale
