// The explore star task form: the map's tasks, those with a star waiting
// first (each group in the kinds' order, kept until the form opens again),
// and the score track of ten rewards with its fill bar, scrolled to the cell
// the score heads for. A claimed star's score flies to the track's score
// mark, and the track moves on when the flight has landed.
#pragma once
#include <vector>

#include "explore/VectorInt.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace Mossvale {

class ExploreTask;
class ExploreTaskItem;
class ExploreTaskReward;

class ExploreTaskForm : public UGuiForm {
public:
    // Each track cell is this wide; the track scrolls over this much.
    static constexpr float CellWidth = 120;
    static constexpr float ScrollWidth = 680;

    bool ClickBgClose() const override { return true; }
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void InitScore();
    // Claims the task's star, then flies its score from `icon` to the track.
    void GetScore(ExploreTask& task, Engine::Image* icon);
    // After a score flight: the current cell takes the new score, or becomes
    // claimable and hands the current mark on.
    void ReflashScoreView();
    void ReflashFillAmount();
    void CloseBtnClick();

    // The fill of the track for the map's score and the current cell (none: -1).
    static float FillFor(int score, int current, const std::vector<Vector3Int>& scores);
    static float ScrollFor(int current);

    const std::vector<ExploreTaskItem*>& TaskItems() const { return taskItems; }
    const std::vector<ExploreTaskReward*>& TaskRewards() const { return taskRewards; }
    const ExploreTaskReward* CurrentCell() const { return curRewardView; }
    float Fill() const;
    float ScrollPosition() const;

private:
    Engine::Image* HeadImage = nullptr;
    std::vector<ExploreTaskItem*> taskItems;
    std::vector<ExploreTaskReward*> taskRewards;
    Engine::Image* RewardImage = nullptr;
    Engine::Transform* ScoreTrans = nullptr;
    Engine::ScrollRect* RwardScroll = nullptr;
    ExploreTaskReward* curRewardView = nullptr;
    std::vector<Vector3Int> scores;
};

}  // namespace Mossvale
