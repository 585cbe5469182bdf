// What a reward flight carries, and so which counter it lands on.
#pragma once

namespace Mossvale {

enum class EffectType : int {
    Undefined = 0,  // never passed
    Gold = 1,
    Diamond = 2,
    Energy = 3,
    Exp = 4,
    Activity = 5,  // daily-task liveness points
    Suger = 6,
    SugerTwo = 7,
    Food = 8,
};

}  // namespace Mossvale
