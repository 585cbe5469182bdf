// Where an event calendar stands: not begun, running, or over.
#pragma once

namespace Mossvale {

enum class SugerTimeType : int {
    Before = 0,
    Doing = 1,
    Done = 2,
};

}  // namespace Mossvale
