// The season skin of the screens, chosen once from the date at start-up.
#pragma once

namespace Mossvale {

enum class DataTimeType : int {
    Normal = 0,
    Saint = 1,
    Christmas = 2,
};

}  // namespace Mossvale
