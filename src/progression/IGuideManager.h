// The first-island tutorial as the rest of the game sees it: its step, the
// fresh start of a new game and the lesson hooks the board, the pieces and
// the forms call. The base reads the saved step and runs no lesson.
#pragma once

#include <array>
#include <utility>

#include "frame/player/UserInfo.h"

namespace Mossvale {

class BoxEntity;

class IGuideManager {
public:
    // The step from which the tutorial counts as finished.
    static constexpr int DoneStep = 32;
    using Cell = std::pair<int, int>;  // (row, column) on the main island
    // Where the tutorial's merge lessons lay their pieces.
    static constexpr std::array<Cell, 3> KeyPos{{{15, 5}, {16, 7}, {15, 6}}};
    static constexpr std::array<Cell, 3> Paddy1{{{17, 4}, {19, 5}, {20, 6}}};
    static constexpr std::array<Cell, 4> Paddy2{{{18, 7}, {17, 7}, {17, 6}, {16, 7}}};
    static constexpr std::array<Cell, 1> Paddy3{{{14, 6}}};
    // The resource cut in the tutorial's last lesson.
    static constexpr Cell ResPos{13, 5};

    virtual ~IGuideManager() = default;

    virtual int CurStep() const { return UserInfo::CurUser().GuideStep; }
    bool IsGuide() const { return CurStep() < DoneStep; }
    // Starts the tutorial of a new game from its first step.
    virtual void First() {}
    // The first lesson is over once the freed animal is shut in again.
    virtual void FirstDone() {}
    // The witch's first flight has landed at her first stage.
    virtual void WitchMoveDone() {}
    // A magic ball was tapped: the hint pointing at one is no longer due.
    virtual void SetNoShowAttack() {}
    // A touch that went down on a piece while the tutorial runs: the step
    // decides what the piece does; true when the step lets it be dragged.
    // The base asks for no step, so every piece may be dragged.
    virtual bool TouchBox(BoxEntity& piece) { (void)piece; return true; }
    // Taps on a piece's bubble that the current lesson answers; the base has
    // no lessons, so it accepts no cell and answers none.
    virtual bool ClickRight(int row, int col) { (void)row, (void)col; return false; }
    virtual void ClickKey(BoxEntity& piece) { (void)piece; }
    virtual void ClickPlant(BoxEntity& piece) { (void)piece; }
    virtual void CheckCellectFood(BoxEntity& piece) { (void)piece; }
    virtual void ClickMagic(BoxEntity& piece) { (void)piece; }
    virtual void StartCut(BoxEntity& piece) { (void)piece; }
    virtual void OpenOrder(BoxEntity& piece) { (void)piece; }
    virtual void ShowBuild(BoxEntity& piece) { (void)piece; }
    // The drag lessons: a drag started (the hand hint hides), a drag that
    // merged, with the cell it was dropped on, and one that did not.
    virtual void HideTip() {}
    virtual void UnlockAnimal(int row, int col) { (void)row, (void)col; }
    virtual void MergePaddy1(int row, int col) { (void)row, (void)col; }
    virtual void MergePaddy2(int row, int col) { (void)row, (void)col; }
    virtual void MergePaddy3(int row, int col) { (void)row, (void)col; }
    virtual void DelayShowHand() {}
    // A resource's harvest started while the tutorial runs.
    virtual void CutDone() {}
    // The order form opened: the hint pointing at an order is no longer due.
    virtual void SetNoShowOrder() {}
    // The tutorial's order was started and finished at once.
    virtual void GetOrder() {}
    // The order form's reward was collected: inside the tutorial its lesson
    // goes on, outside it the hint pointing at a magic ball may follow.
    virtual void OrderTaskDone() {}
    virtual void ShowAttackTip() {}
    // The task-complete form closed while the tutorial runs: its lesson goes on.
    virtual void GuideTaskDone() {}
};

}  // namespace Mossvale
