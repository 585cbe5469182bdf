// The definition of one daily task (built in code, never saved): what
// completes it, the liveness points and the reward its claim pays, and how
// the daily task form shows it.
#pragma once
#include <string>

namespace Mossvale {

struct DayTaskInfo {
    int Id = 0;        // its DayTaskType, also its index
    int NeedTime = 0;  // the count that completes it
    int LiveNum = 0;   // liveness points paid on the claim
    int Reward = 0;    // RewardType of the claim (1 gold, 2 diamonds)
    int RewardNum = 0;
    std::string Image;  // icon in the interface atlas
    std::string Des;    // dictionary key of its description
};

}  // namespace Mossvale
