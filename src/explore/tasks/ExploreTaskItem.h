// One star task row of the task form: the kind's icon and description, the
// count against the next threshold with its bar, the three stars, and the
// next star's score with "Claim" (the row is claimable) or "Reward". A tap
// on a claimable row claims the star and flies its score to the track.
// Its parts are the children "TaskImage", "DesText", "ProBg/ProImage", "ProBg/ProText",
// "Stars/Star0".."Star2", and "RewardObj" with "RewardImage", "RewardText"
// and "GetText"; the row's own picture is its frame.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ExploreTask;
class ExploreTaskForm;
class StarItem;

class ExploreTaskItem : public Engine::Component {
public:
    static constexpr const char* ClaimFrame = "UI_Inner_frame_1";
    static constexpr const char* WaitFrame = "UI_Inner_frame_2";

    void Show(ExploreTaskForm& form, ExploreTask& task, bool canClaim);
    void ReflashView();
    void Click();

    const ExploreTask* Task() const { return task; }
    bool CanClaim() const { return canClaim; }
    const Engine::Text* Description() const { return DesText; }
    const Engine::Text* Progress() const { return ProText; }
    const Engine::Text* Get() const { return GetText; }
    const Engine::Text* Reward() const { return RewardText; }
    const Engine::Image* Icon() const { return TaskImage; }
    const Engine::Image* Frame() const { return BgImage; }
    const Engine::Image* Bar() const { return ProImage; }
    bool RewardShown() const;
    // The stars shown and, of those, the ones with their done mark.
    int StarsShown() const;
    int StarsDone() const;

protected:
    void Awake() override;

private:
    void Bind();
    // The kind's icon and its description in the player's language.
    void ShowKind();

    Engine::Image* TaskImage = nullptr;
    Engine::Image* ProImage = nullptr;
    Engine::Text* DesText = nullptr;
    Engine::Text* ProText = nullptr;
    std::array<StarItem*, 3> Stars{};
    Engine::Text* GetText = nullptr;
    Engine::Text* RewardText = nullptr;
    Engine::Image* BgImage = nullptr;
    Engine::Image* RewardImage = nullptr;
    Engine::GameObject* RewardObj = nullptr;
    ExploreTaskForm* taskForm = nullptr;
    ExploreTask* task = nullptr;
    bool canClaim = false;
    bool bound = false;
};

}  // namespace Mossvale
