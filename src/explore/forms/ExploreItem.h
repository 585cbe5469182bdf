// One row of a level list: the level's picture and name, whether it is
// locked, can be entered or is behind the player, and the state of its
// reward. Its go and claim buttons call back into the list.
#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class DRBox;
struct ExploreLevelInfo;

class ExploreItem : public Engine::Component {
public:
    // Unlock and CanDone can be entered.
    enum class State { Lock = 0, Unlock = 1, CanDone = 2, Done = 3 };
    enum class RewardState { Lock = 0, Can = 1, Got = 2 };
    using Action = std::function<void(ExploreItem&)>;

    // Finds the row's parts; the list calls it once.
    void Bind();
    void Show(int levelId, int index, State state, RewardState rewardState, Action goAction, Action rewardAction);
    void SetState(State value);
    void SetRewardState(RewardState value);
    // Act only in a state that allows them.
    void GoBtnClick();
    void GetBtnClick();

    int ID() const { return levelId; }
    int Index() const { return index; }
    State GetState() const { return state; }
    RewardState GetRewardState() const { return rewardState; }
    const ExploreLevelInfo* Info() const { return levelInfo; }
    // The icon of the level's first reward.
    Engine::Image* RewardImage() const { return rewardImage; }

private:
    int levelId = 0;
    int index = 0;
    const ExploreLevelInfo* levelInfo = nullptr;
    const DRBox* table = nullptr;
    State state = State::Lock;
    RewardState rewardState = RewardState::Lock;
    Action goAction;
    Action rewardAction;
    Engine::Image* itemImage = nullptr;
    Engine::Text* itemName = nullptr;
    Engine::GameObject* lockObj = nullptr;
    Engine::Image* rewardImage = nullptr;
    Engine::GameObject* canClaimObj = nullptr;
    Engine::GameObject* doneObj = nullptr;
};

}  // namespace Mossvale
