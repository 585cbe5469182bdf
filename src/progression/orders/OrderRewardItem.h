// A reward of the shown order: its picture and "x{count}". Its parts are the
// children "RewardImage" and "RewardNum".
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class OrderRewardItem : public Engine::Component {
public:
    void Init(int itemId, int count);

    std::string NumShown() const;
    std::string ImageShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* RewardImage = nullptr;
    Engine::Text* RewardNum = nullptr;
};

}  // namespace Mossvale
