// One row of the badge form: a badge's icon, description, progress bar with
// its count and need, the diamonds of its current level and, while it can be
// claimed, the claim button.
#pragma once
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

struct BadgeItemInfo;

class BadgeItem : public Engine::Component {
public:
    // Shows badge `index` (a BadgeType) from the badge record.
    void Init(int index);
    void Refresh(const BadgeItemInfo& info);
    void ClaimBtnClick();

    int CurIndex() const { return curIndex; }
    int RewardNum() const { return rewardNum; }
    bool ClaimShown() const;
    bool RewardShown() const;
    const Engine::Text* Progress() const { return ProgressText; }

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Image* Icon = nullptr;
    Engine::Text* DesText = nullptr;
    Engine::Text* ProgressText = nullptr;
    Engine::Text* RewardNumText = nullptr;
    Engine::Image* ProgressImage = nullptr;
    Engine::Transform* RewardImage = nullptr;
    Engine::GameObject* ClaimBtnObj = nullptr;
    int rewardNum = 0;
    int curIndex = 0;
    bool bound = false;
};

}  // namespace Mossvale
