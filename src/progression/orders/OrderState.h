// Where an animal's order stands: waiting to be started, eaten, done with
// its reward waiting, or freshly drawn and held back for a moment.
#pragma once

namespace Mossvale {

enum class OrderState : int {
    CanStart = 0,
    Doing = 1,
    Done = 2,
    ReCreate = 3,
};

}  // namespace Mossvale
