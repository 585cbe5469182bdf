// A reward pair of the task forms, as an integer rectangle: x the first
// reward's kind and y its amount, width the second kind and height its
// amount (kinds are RewardType values).
#pragma once

namespace Mossvale {

struct TaskReward {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TaskReward&) const = default;
};

}  // namespace Mossvale
