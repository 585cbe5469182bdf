// One cell of the task form's score track: the score it needs (with the
// map's score on the cell the score heads for), its gift picture, and its
// reward of energy or diamonds. Once the score reaches it the cell glows and
// a tap pays the reward with its flight; a claimed cell shows its done mark.
// Its parts are the children "ScoreText", "RewardEffect", "RewardGift",
// "DoneObj" and "RewardObj" with "RewardImage" and "RewardText".
#pragma once
#include "engine/core/Component.h"
#include "explore/VectorInt.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreTaskReward : public Engine::Component {
public:
    // The analytics source of a track reward's gold or diamonds.
    static constexpr int RewardSource = 0;

    void Show(int index, Vector3Int row, int score, bool claimed, bool current);
    // The score reached this cell: it becomes claimable and stops being current.
    void CanCliamView();
    void ClaimView();
    void Click();
    // The map's score on the current cell.
    void ReflashScore(int score);
    void SetCurView(int score);
    void SetCanClaim(int score);

    int Index() const { return index; }
    int NeedScore() const { return value.x; }
    bool CanClaim() const { return canClaim; }
    bool Claimed() const { return claimed; }
    bool Current() const { return curScore; }
    const Engine::Text* Score() const { return ScoreText; }
    const Engine::Text* Reward() const { return RewardText; }
    bool Glows() const;
    bool DoneShown() const;

protected:
    void Awake() override;

private:
    void Bind();
    void ShowScoreText();

    Engine::Text* RewardText = nullptr;
    Engine::Text* ScoreText = nullptr;
    Engine::GameObject* DoneObj = nullptr;
    Engine::GameObject* RewardObj = nullptr;
    Engine::GameObject* RewardEffect = nullptr;
    Engine::Image* RewardGift = nullptr;
    Engine::Image* RewardImage = nullptr;
    bool canClaim = false;
    bool claimed = false;
    Vector3Int value;
    int score = 0;
    bool curScore = false;
    int index = 0;
    bool bound = false;
};

}  // namespace Mossvale
