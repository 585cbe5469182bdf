// The kinds of explore obstacles.
#pragma once

namespace Mossvale {

enum class ObsType : int {
    Normal = 1,
    Level = 2,
    Res = 3,
    Thorn = 4,
    Energy = 5,
    Small = 6,
    House = 7,
    Perm = 8,
    Bridge = 9,
};

}  // namespace Mossvale
