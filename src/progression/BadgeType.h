// The badges, by their index in the badge record.
#pragma once

namespace Mossvale {

enum class BadgeType : int {
    Merge = 0,
    Cut = 1,
    Order = 2,
    OpenBox = 3,
    Object = 4,
    AttackWitch = 5,
};

}  // namespace Mossvale
