// The steps of the first-island tutorial, in the order they are played.
// ShowTip5 is never a current step: it is what the overlay is opened with
// when the first palace's task is done, long after the tutorial.
#pragma once

namespace Mossvale {

enum class GuideStep : int {
    First = 0,
    Story1 = 1,
    Story2 = 2,
    Story3 = 3,
    MergeKey = 4,
    ShowTip2 = 5,
    ClickKey = 6,
    UnlockAnimalDone = 7,
    MoveWitch = 8,
    AnimalThank = 9,
    WitchTalk = 10,
    MergeFood = 11,
    MergePaddy1 = 12,
    MergePaddy2 = 13,
    MergePaddy3 = 14,
    PlantTaskDone = 15,
    ClickPlant = 16,
    CellectFood = 17,
    CreateOrder = 18,
    OpenOrder = 19,
    OrderStart = 20,
    OrderTaskDone = 21,
    ClickAttack = 22,
    AttackDone = 23,
    WitchDefeated = 24,
    ResTask = 25,
    ClickRes = 26,
    StartCut = 27,
    CutDone = 28,
    ShowBuild = 29,
    ShowTip4 = 30,
    HideTip4 = 31,
    Done = 32,
    ShowTip5 = 33,
};

}  // namespace Mossvale
